# SPDX-License-Identifier: MIT
# Copyright 2026 The Nocturo developers
source "$(dirname "$0")/session.sh"
echo "play: nothing yet"
