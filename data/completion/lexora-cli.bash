# bash completion for lexora-cli. The program itself says what fits the word being typed
# (lexora-cli --complete WORDS...: commands, options, option values, fixed arguments, package
# and library numbers), so this file never goes out of date.
_lexora_cli()
{
    local cur prev words cword
    # "--opt=value" and "MMID:LIBID" stay one word for the program.
    _init_completion -n =: || return
    local value="$cur" line
    [[ $cur == --*=* ]] && value="${cur#*=}"
    COMPREPLY=()
    while IFS= read -r line; do
        case $line in
            :files) cur="$value" _filedir ;;
            :dirs) cur="$value" _filedir -d ;;
            *) COMPREPLY+=("$line") ;;
        esac
    done < <("${words[0]}" --complete "${words[@]:1:cword}" 2>/dev/null)
    # The shell replaces only what follows the last "=" or ":" of the word.
    __ltrim_colon_completions "$value"
}
complete -F _lexora_cli lexora-cli
