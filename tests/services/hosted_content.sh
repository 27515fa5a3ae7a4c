#!/bin/bash
# Boots the whole game against a content server on loopback. $1 is the folder of the programs.
exec /usr/bin/python3 "$(dirname "$0")/servers/hosted_content.py" "$1"
