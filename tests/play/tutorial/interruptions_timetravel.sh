#!/bin/bash
# The time machine's lessons, quit and fumbled at every step, apart from the others so that each run keeps its time.
TUTORIAL_SHEETS=timetravel exec bash "$(dirname "$0")/interruptions.sh" "$@"
