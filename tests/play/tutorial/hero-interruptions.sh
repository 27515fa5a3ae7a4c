#!/bin/bash
# The same trials as interruptions.sh, for the heroes' lessons, which begin on the way into London.
TUTORIAL_SHEETS=heroes exec bash "$(dirname "$0")/interruptions.sh" "$@"
