// Conversions on several threads at once give the bytes that one at a time
// gives: every call runs on state of its own.

#include <gtest/gtest.h>

#include <thread>

#include "tests/convert/programs.h"
#include "qz/convert.h"

namespace {

TEST(Threads, ManyConversionsAtOnceGiveTheSameBytes)
{
    std::vector<qztest::Document> docs = qztest::generatedDocuments();
    for (auto& doc : qztest::sampleDocuments())
        docs.push_back(doc);
    std::vector<std::string> alone;
    alone.reserve(docs.size());
    for (const auto& doc : docs)
        alone.push_back(qz::convert(doc.bytes, doc.format).output);

    constexpr int threads = 6;
    constexpr int rounds = 4;
    // Each thread walks the documents from a different place, so that
    // different documents are converted at the same time.
    std::vector<std::vector<size_t>> differing(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round)
                for (size_t k = 0; k < docs.size(); ++k) {
                    size_t i = (k + static_cast<size_t>(t) * 7) % docs.size();
                    if (qz::convert(docs[i].bytes, docs[i].format).output != alone[i])
                        differing[static_cast<size_t>(t)].push_back(i);
                }
        });
    for (auto& w : workers)
        w.join();
    for (int t = 0; t < threads; ++t)
        EXPECT_TRUE(differing[static_cast<size_t>(t)].empty()) << "thread " << t;
}

}  // namespace
