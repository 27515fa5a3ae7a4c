#!/bin/bash
# A wrong option, settings file or data folder is named, with the file and line where there is one, and ends the game
# with a failure before any window opens; help and version succeed.
game="$(cd "$1" && pwd)/torvanax"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0

# check ENDING TEXT OPTIONS...: the game ends in success or failure (an exit status from 1 to 127, so no signal), prints
# that text, and nothing went wrong inside it.
check() {
    local wanted=$1 text=$2 output status
    shift 2
    [[ $* == *--data-dir* ]] || set -- --data-dir "$scratch/data" "$@"
    output=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$game" "$@" 2>&1)
    status=$?
    local ending=failure
    ((status == 0)) && ending=success
    ((status > 127)) && ending=crash
    if [[ $ending != "$wanted" || $output != *"$text"* || $output == *Sanitizer* || $output == *"runtime error"* ]]; then
        printf 'Wanted %s and "%s" from: %s\nGot %s: %s\n' "$wanted" "$text" "$*" "$status" "$output"
        faults=1
    fi
}

printf '[network]\nca_file =\n' >"$scratch/broken.toml"
printf '# A slip of the pen.\n[netwrk]\nca_file = "x.pem"\n' >"$scratch/unknown.toml"
printf '[time]\nservers = "time.example.com"\n' >"$scratch/mistyped.toml"
touch "$scratch/a-file"

check success '--data-dir DIR' --help
check success 'Torvanax ' --version
check failure 'argument was not expected: --bogus' --bogus
check failure 'broken.toml:2: ' --settings broken.toml
check failure 'unknown.toml:3: "netwrk.ca_file" is not a setting' --settings unknown.toml
check failure 'mistyped.toml:2: "time.servers" must be a list' --settings mistyped.toml
check failure 'missing.toml: the settings file cannot be read' --settings missing.toml
check failure 'a-file cannot be used' --data-dir "$scratch/a-file"

# A game without its built content says which pack it lacks.
mkdir -p "$scratch/build/alone/bin"
ln "$game" "$scratch/build/alone/bin" 2>/dev/null || cp "$game" "$scratch/build/alone/bin"
game="$scratch/build/alone/bin/torvanax"
check failure 'build/content/builtin.zip: missing, or not a content pack'
exit $faults
