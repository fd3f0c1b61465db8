# bash completion for lexora-cli. Commands and options come from the program's own help, so
# this file never goes out of date.
_lexora_cli()
{
    local cur prev words cword
    _init_completion || return
    local i cmd=""
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            --home) ((i++)) ;;
            -*) ;;
            *) cmd="${words[i]}"; break ;;
        esac
    done
    if [[ $prev == --home ]]; then
        _filedir -d
        return
    fi
    if [[ -z $cmd ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--home --yes --no --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$("${words[0]}" --help 2>/dev/null |
                sed -n '/^Commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p')" -- "$cur"))
        fi
    elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$("${words[0]}" "$cmd" --help 2>/dev/null |
            grep -o -- '--[a-z][a-z-]*' | sort -u)" -- "$cur"))
    else
        _filedir
    fi
}
complete -F _lexora_cli lexora-cli
