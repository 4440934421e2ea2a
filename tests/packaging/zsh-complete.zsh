#!/usr/bin/env zsh
# Types command lines, each followed by a Tab, into one interactive zsh (on a pseudo-terminal,
# through zpty) whose fpath holds the given completion folder, and prints each line as completion
# left it, one a line.
#   zsh-complete.zsh COMPLETION_FOLDER 'mesurio convert Dist' 'mesurio conv' ...
# mesurio is taken from PATH. Exit status 1 when the shell did not answer within 10 seconds.
emulate -L zsh
zmodload zsh/zpty || exit 1

local folder=$1 line
shift
local home=$(mktemp -d) || exit 1
trap 'zpty -d mesurio_shell 2>/dev/null; rm -rf -- $home' EXIT

# The shell's start-up: no prompt decoration, the completion system with only the given folder
# added, and Ctrl-X printing the line between markers.
cat >$home/.zshrc <<EOF
PS1='> '
PROMPT_EOL_MARK=''
unsetopt beep
fpath=(${(q)folder} \$fpath)
autoload -Uz compinit && compinit -u -d $home/.zcompdump
zstyle ':completion:*' list-prompt ''
zstyle ':completion:*' menu no
print-buffer() { print -rn -- \$'\\n<<BUFFER:'\$BUFFER':BUFFER>>\\n' }
zle -N print-buffer
bindkey '^X' print-buffer
print READY
EOF

zpty mesurio_shell "ZDOTDIR=${(q)home} HOME=${(q)home} TERM=dumb zsh -i"

# Reads what the shell writes until it matches the pattern or ten seconds pass.
local out='' chunk
wait_for() {
  local start=$SECONDS
  while (( SECONDS - start < 10 )); do
    if zpty -r -t mesurio_shell chunk 2>/dev/null; then
      out+=$chunk
      [[ $out == $~1 ]] && return 0
    else
      sleep 0.05
    fi
  done
  return 1
}

wait_for '*READY*' || { print -u2 "zsh did not start"; exit 1 }
for line in "$@"; do
  out=''
  zpty -w -n mesurio_shell "$line"$'\t'
  sleep 0.3
  zpty -w -n mesurio_shell $'\C-x'
  wait_for '*<<BUFFER:*:BUFFER>>*' || { print -u2 "no answer to $line: $out"; exit 1 }
  local buffer=${out#*<<BUFFER:}
  print -r -- ${buffer%%:BUFFER>>*}
  # Ctrl-U empties the line for the next one.
  zpty -w -n mesurio_shell $'\C-u'
done
