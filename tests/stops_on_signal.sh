#!/bin/sh
# Usage: stops_on_signal.sh SIGNAL COMMAND...
# Starts the command, sends it SIGNAL a moment later, and passes when it has exited
# non-zero within a few seconds.
signal=$1
shift
"$@" >/dev/null 2>&1 &
pid=$!
sleep 1
if ! kill -s "$signal" "$pid"; then
    echo "ended before the signal"
    exit 1
fi
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 50 ]; then
        kill -s KILL "$pid"
        echo "still running 5 s after SIG$signal"
        exit 1
    fi
    sleep 0.1
done
wait "$pid"
code=$?
echo "exit code $code after SIG$signal"
[ "$code" -ne 0 ]
