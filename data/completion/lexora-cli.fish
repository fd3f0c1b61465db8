# fish completion for lexora-cli. The program itself says what fits the token being typed
# (lexora-cli --complete WORDS...), so this file never goes out of date.
function __lexora_cli_complete
    set -l tokens (commandline -opc)
    set -l current (commandline -ct)
    # After "--opt=" the program offers the value alone; fish wants the whole token.
    set -l prefix ''
    string match -qr -- '^--[^=]*=' "$current"; and set prefix (string match -r -- '^--[^=]*=' "$current")
    set -l value (string replace -r -- '^--[^=]*=' '' "$current")
    for line in ($tokens[1] --complete $tokens[2..-1] "$current" 2>/dev/null)
        switch $line
            case :files
                for path in (__fish_complete_path "$value")
                    echo "$prefix$path"
                end
            case :dirs
                for path in (__fish_complete_directories "$value")
                    echo "$prefix$path"
                end
            case '*'
                echo "$prefix$line"
        end
    end
end
complete -c lexora-cli -f -a '(__lexora_cli_complete)'
