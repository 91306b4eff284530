# Shared by the scripts beside it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# A step's heading, and how long the script has been running when it begins.
step() { printf '\n== %s (%d s since the start)\n' "$*" "$SECONDS"; }

# Usage: build_preset PRESET [TARGET...]     without targets, builds everything
build_preset() {
    local preset=$1
    shift
    step "Building $preset${*:+: $*}"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" --quiet "$@"
}

# Runs a command on a virtual display of its own, which keeps what draws alike from one machine to the next.
on_virtual_display() {
    xvfb-run -a -s "-screen 0 1920x1200x24 -noreset" "$@"
}
