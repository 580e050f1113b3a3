#!/bin/sh
# Plays working day DAY with the bot, wrong on purpose with chance MISTAKES, once for
# each SEED, then once for the day's rotating seed (XENOPSY_AUTOPLAY_SEED when set,
# else one that changes each UTC day), so every run keeps the fixed seeds and CI meets
# a new one daily. The first seed that fails is named with the command that replays it.
#
#   autoplay_day.sh GAME DAY MISTAKES SEED...
game=$1
day=$2
mistakes=$3
shift 3
rotating=${XENOPSY_AUTOPLAY_SEED:-$((1000 + $(date -u +%s) / 86400 % 100000))}
for seed in "$@" "$rotating"; do
  if ! "$game" --autoplay --headless --day "$day" --autoplay-mistakes "$mistakes" --seed "$seed" >/dev/null; then
    echo "autoplay: day $day fails with seed $seed; replay it with:"
    echo "  $game --autoplay --headless --day $day --autoplay-mistakes $mistakes --seed $seed"
    exit 1
  fi
done
