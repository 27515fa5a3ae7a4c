# shellcheck shell=bash
# What the commands share. Progress goes to standard error, so that a command's own output can be piped.

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Without these, ccache refuses whatever is compiled against a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages LIST...: installs what is missing of tools/packages/LIST.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages/*.txt yourself." >&2
        return
    fi
    local list wanted installed missing as_root=()
    wanted=$(for list; do grep -v '^#\|^$' "$ROOT/tools/packages/$list.txt"; done | sort -u)
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Installing packages needs root or sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET. It runs every time, so that a library installed since the last run is found.
configure() {
    local said
    said=$(cmake -S "$ROOT" --preset "$1" 2>&1) || fail "$said"
}

# drop_stale_headers DIR: removes the precompiled headers that an upgraded system header has outdated. A package keeps
# its files' old modification times, so Ninja would keep a header that the compiler then refuses; the time of the
# install shows as the files' change time instead.
drop_stale_headers() {
    local header
    while IFS= read -r -d '' header; do
        if [[ -n $(find /usr/include /usr/lib/gcc /usr/lib/llvm-19/lib/clang -cnewer "$header" -print -quit 2>/dev/null) ]]; then
            rm -f "$header"
        fi
    done < <(find "$1" -name '*.pch' -print0 2>/dev/null)
}

# build PRESET [TARGET...]: brings the content and the programs up to date. NINJA_JOBS limits how many compile at once.
build() {
    local preset=$1 jobs=()
    shift
    [[ -n ${NINJA_JOBS:-} ]] && jobs=(-j "$NINJA_JOBS")
    "$ROOT/tools/build-content"
    configure "$preset"
    drop_stale_headers "$ROOT/build/$preset"
    # Ninja would say that there is nothing to do, which is no news before the program's own output.
    ninja -n -C "$ROOT/build/$preset" "$@" | grep -q '^ninja: no work to do' && return
    if [[ -t 2 ]]; then
        ninja "${jobs[@]}" -C "$ROOT/build/$preset" "$@" >&2
    else
        ninja --quiet "${jobs[@]}" -C "$ROOT/build/$preset" "$@" >&2
    fi
}
