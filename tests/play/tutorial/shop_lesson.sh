#!/bin/bash
# The shop's lesson, interrupted at each of its steps as interruptions.sh does for the others.
exec bash "$(dirname "$0")/interruptions.sh" "$1" 'Tutorial_Shop_*'
