# Stands in for a test that needs Python when the build was configured without it.
message(FATAL_ERROR "${WHAT}: python3 was not found when the build was configured, so this check cannot run. "
                    "Install it (scripts/deps.sh lists it) and configure again.")
