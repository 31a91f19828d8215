#!/bin/sh
# misuse.sh BUILD_DIR TARGET: builds TARGET, one case of misuse.cpp, which
# must fail because the call is out of reach (not for any other reason).
out=$(cmake --build "$1" --target "$2" 2>&1)
if [ $? -eq 0 ]; then
    echo "$2 compiled: game code reached Qt past the kit"
    exit 1
fi
if ! echo "$out" | grep -Eq "inaccessible|is (private|protected) within this context|not an accessible base"; then
    echo "$out"
    echo "$2 failed to compile, but not for want of access"
    exit 1
fi
