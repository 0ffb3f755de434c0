#pragma once
// The working folder that holds a run's temporary files under fixed names.
// Each is created afresh and private, never through a link or a file left
// there, and later reached only through its descriptor. Runs in one folder
// take turns (a lock on the folder) to replace or remove a name, so that one
// never removes a file another has put in its place.

#include <optional>
#include <string>

#include "io/identity.h"

namespace qz {

class TempFolder {
public:
    TempFolder() = default;
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Holds the folder's lock while it lives, so that several names are
    // replaced or removed in one turn; replace and removeIfStill take a
    // turn of their own when none is held.
    class Turn {
    public:
        explicit Turn(TempFolder& folder);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        TempFolder& folder_;
    };

    // What now bears the name in the folder, a link taken as itself.
    std::optional<FileId> entry(const std::string& name);
    // Removes whatever bears the name and creates a new empty file of that
    // name exclusively, for reading and writing by its owner only. Returns
    // its descriptor, or -1 (errno set) when the name cannot be made so.
    int replace(const std::string& name);
    // Removes the name if it still is the file `id`, which another run may
    // have replaced since.
    void removeIfStill(const std::string& name, const FileId& id);

private:
    // Opens the current folder once; false when it cannot be opened.
    bool open();

    int fd_ = -1;
    int turns_ = 0;        // turns held, one inside another
    bool locked_ = false;  // the outermost turn holds the lock
};

}  // namespace qz
