# bash completion for lexora-cli. Commands, options and the values an option or argument
# takes come from the program's own help, so this file never goes out of date.
_lexora_cli()
{
    local cur prev words cword
    _init_completion || return
    local i cmd="" args=0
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
            COMPREPLY=($(compgen -W "--home --yes --no --progress --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$("${words[0]}" --help 2>/dev/null |
                sed -n '/^Commands:/,$ s/^  \([a-z][a-z-]*\).*/\1/p')" -- "$cur"))
        fi
        return
    fi
    local help
    help="$("${words[0]}" "$cmd" --help 2>/dev/null)"
    # The value of an option whose help names its choices ("--scope sentence|paragraph|text").
    if [[ $prev == --* ]]; then
        local choices
        choices="$(sed -n "/^Options:/,\$ s/^  $prev \([a-z|]*|[a-z|]*\) .*/\1/p" <<<"$help")"
        if [[ -n $choices ]]; then
            COMPREPLY=($(compgen -W "${choices//|/ }" -- "$cur"))
            return
        fi
        if sed -n '/^Options:/,$p' <<<"$help" | grep -q -- "^  $prev FILE"; then
            _filedir
            return
        elif sed -n '/^Options:/,$p' <<<"$help" | grep -q -- "^  $prev [A-Z]"; then
            return  # a number or a list: nothing to offer
        fi
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(sed -n '/^Options:/,$p' <<<"$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)" -- "$cur"))
        return
    fi
    # The first argument: the choices the usage line names ("tree [--json] remedy|title") and the
    # words that start its other forms ("packages add FILE | packages delete MMID").
    for ((i = i + 1; i < cword; i++)); do
        [[ ${words[i]} == -* || ${words[i - 1]} == --* ]] || ((args++))
    done
    if ((args == 0)); then
        local usage words_of_usage
        usage="$(sed -n '1s/^usage: lexora-cli \[OPTIONS\] //p' <<<"$help")"
        words_of_usage="$(grep -o "\(^\|[ ]\)[a-z]*|[a-z|]*\($\|[ ]\)" <<<"$usage" | tr '|' ' ')
$(grep -o "\(^\|| \)$cmd [a-z][a-z]*" <<<"$usage" | sed "s/^\(| \)\?$cmd //")"
        if [[ -n ${words_of_usage//[[:space:]]/} ]]; then
            COMPREPLY=($(compgen -W "$words_of_usage" -- "$cur"))
            return
        fi
    fi
    _filedir
}
complete -F _lexora_cli lexora-cli
