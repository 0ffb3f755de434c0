# Bash completion for qzconv and qzview. The options are read from the
# program's own --help, so they never fall behind it; an option's argument
# is completed by its kind (a folder, a file, one of a few words), anything
# else as a file name. Installed under both programs' names.

_qz_complete()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]:-}
    # "--view=pa": bash splits the word at the "=".
    if [[ $cur == "=" ]]; then
        cur=""
    fi
    if [[ $prev == "=" && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    local names="" kind="" spec arg rest name
    while read -r spec arg rest; do
        [[ $spec == -* ]] || continue
        for name in ${spec//,/ }; do
            names+=" $name"
            if [[ $name == "$prev" && $arg =~ ^[A-Z]+$ ]]; then
                kind=$arg
            fi
        done
    done < <("${COMP_WORDS[0]}" --help 2>/dev/null)
    case $kind in
        FORMAT) mapfile -t COMPREPLY < <(compgen -W "auto wp42 wp50 wp6 ws" -- "$cur"); return ;;
        VIEW) mapfile -t COMPREPLY < <(compgen -W "reading page" -- "$cur"); return ;;
        DIR) mapfile -t COMPREPLY < <(compgen -d -- "$cur"); return ;;
        FILE) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
        ?*) COMPREPLY=(); return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -o filenames -F _qz_complete qzconv qzview
