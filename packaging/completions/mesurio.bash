# bash completion for mesurio: commands, each command's options, --lang codes, measurement names
# after `units` and `convert`, and unit names and abbreviations after `convert <measurement>`.
# Names come from mesurio itself (`mesurio measurements`, `mesurio units <m> --all`), in the
# language given with --lang. Works with or without the bash-completion package.

# The text a shell word stands for, in REPLY: quotes removed and backslash escapes resolved,
# without evaluating anything. (No command substitution: each fork costs time on every Tab.)
_mesurio_dequote()
{
    local word=$1 out='' quote='' c i
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $quote == "'" ]]; then
            if [[ $c == "'" ]]; then quote=''; else out+=$c; fi
        elif [[ $c == '\' ]]; then
            ((i++))
            out+=${word:i:1}
        elif [[ $quote == '"' ]]; then
            if [[ $c == '"' ]]; then quote=''; else out+=$c; fi
        elif [[ $c == "'" || $c == '"' ]]; then
            quote=$c
        else
            out+=$c
        fi
    done
    REPLY=$out
}

# Adds to COMPREPLY each candidate (the arguments after the word being completed) that starts with
# that word, in any letter case, written so the completed line runs: single-quoted when it holds
# anything the shell would read otherwise, or continuing the quote the word opened.
_mesurio_add()
{
    local cur=$1 open='' candidate lower_prefix REPLY
    shift
    case $cur in
        "'"*) [[ ${cur:1} != *"'"* ]] && open="'" ;;
        '"'*) [[ ${cur:1} != *'"'* ]] && open='"' ;;
    esac
    _mesurio_dequote "$cur"
    lower_prefix=${REPLY,,}
    for candidate; do
        [[ -z $candidate ]] && continue
        local lower=${candidate,,}
        [[ $lower == "$lower_prefix"* ]] || continue
        if [[ $open == "'" ]]; then
            # Readline replaces the text after the opening quote and closes it itself.
            COMPREPLY+=("${candidate//\'/\'\\\'\'}")
        elif [[ $open == '"' ]]; then
            candidate=${candidate//\\/\\\\}
            candidate=${candidate//\"/\\\"}
            candidate=${candidate//\$/\\\$}
            COMPREPLY+=("${candidate//\`/\\\`}")
        elif [[ $candidate =~ ^[A-Za-z0-9_.,+%=@:-]+$ ]]; then
            COMPREPLY+=("$candidate")
        else
            COMPREPLY+=("'${candidate//\'/\'\\\'\'}'")
        fi
    done
}

_mesurio()
{
    COMPREPLY=()
    local cword=$COMP_CWORD cur=${COMP_WORDS[COMP_CWORD]}
    local -a words=("${COMP_WORDS[@]}")
    # The mesurio being completed (build/cli/mesurio as well as the installed one).
    local mesurio
    local REPLY
    _mesurio_dequote "${words[0]}"
    mesurio=$REPLY
    [[ $mesurio == '~/'* ]] && mesurio=$HOME/${mesurio#'~/'}

    # The command, the option whose value is being typed, the positional arguments before the
    # word being completed, and --lang when given. bash splits "--lang=de" at the equals sign.
    local command='' lang='' expects='' ended='' i w
    local -a positional=()
    for ((i = 1; i < cword; i++)); do
        w=${words[i]}
        if [[ -n $expects ]]; then
            [[ $w == '=' ]] && continue
            [[ $expects == --lang ]] && _mesurio_dequote "$w" && lang=$REPLY
            expects=''
            continue
        fi
        if [[ -z $ended && $w == --* && $w != -- ]]; then
            case $w in --lang | --decimals | --angle) expects=$w ;; esac
            continue
        fi
        if [[ -z $ended && $w == -- ]]; then
            ended=1
            continue
        fi
        [[ -z $ended && $w == -* && $w != -[0-9.]* ]] && continue
        _mesurio_dequote "$w"
        if [[ -z $command ]]; then command=$REPLY; else positional+=("$REPLY"); fi
    done
    # "--lang=" with the cursor after the equals sign: the value is empty so far.
    [[ $cur == '=' && -n $expects ]] && cur=''

    local -a langopt=()
    [[ -n $lang ]] && langopt=(--lang "$lang")

    case $expects in
        --lang)
            _mesurio_add "$cur" en en-US pt-BR zh-CN cs da fi fr de no pl ru es sv user
            return 0 ;;
        --angle)
            _mesurio_add "$cur" rad deg grad
            return 0 ;;
        --decimals)
            return 0 ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _mesurio_add "$cur" --help --version
        else
            _mesurio_add "$cur" measurements units convert batch eval find
        fi
        return 0
    fi

    if [[ -z $ended && $cur == -* && $cur != -[0-9.]* ]]; then
        local options='--lang --help'
        case $command in
            units) options+=' --all' ;;
            convert | batch) options+=' --decimals --raw' ;;
            eval) options+=' --decimals --raw --angle --postfix --no-precedence --binary-percent' ;;
        esac
        _mesurio_add "$cur" $options
        return 0
    fi

    # Names as mesurio lists them, number TAB name (TAB abbreviation): one run of mesurio, no
    # further processes.
    local listing number name abbreviation
    local -a names=()
    case $command:${#positional[@]} in
        units:0 | convert:0)
            listing=$("$mesurio" measurements "${langopt[@]}" 2>/dev/null) ;;
        convert:1 | convert:2)
            listing=$("$mesurio" units "${positional[0]}" --all "${langopt[@]}" 2>/dev/null) ;;
        *)
            return 0 ;;
    esac
    while IFS=$'\t' read -r number name abbreviation; do
        names+=("$name")
        [[ -n $abbreviation && $abbreviation != "$name" ]] && names+=("$abbreviation")
    done <<<"$listing"
    _mesurio_add "$cur" "${names[@]}"
    return 0
}

complete -F _mesurio mesurio
