#!/usr/bin/env bash
# Battles on damaged assets: each battle plays on a copy of the assets with one file deleted, truncated or garbled,
# and must end without a crash, naming the file in a problem when it read it.
#
#   damage.sh --soak PROGRAM --assets DIR --work DIR --seed N [--file REL] [--how delete|truncate|garble]
#             [--limit SECONDS]
#   damage.sh --soak PROGRAM --assets DIR --work DIR --seeds FIRST-LAST [--jobs J] [--limit SECONDS]
#
# One seed gives one battle and one damage. Without --file, the file is drawn from those that the same battle
# opens on the whole assets (traced with strace in a first run); with --file the trace is skipped. Each battle
# prints one line:
#   seed=N how=H file=REL outcome=O [detail]
# where the outcome is
#   named    a problem names the damaged file (and nothing crashed)
#   frames   a problem names a frame of the damaged sheet: sheets are loaded only when present, so a sheet that is
#            gone shows as the frames it held
#   skipped  a deleted sheet and no problem: sheets are added only when their file exists, with no word when it
#            does not, and nothing in this battle asked loudly for its frames
#   silent   no problem beyond those of the undamaged battle: fine for a garble that kept the file readable, a
#            fault for a delete or truncate (unless nothing of the file was needed)
#   unnamed  problems, none naming the file
#   crash    a signal, a sanitizer report, or no battle line
#   hang     no end within the time allowed
# The exit status is 0 when every battle passed (named, frames, skipped, or silent after a garble), else 1. A
# battle that fails leaves its copy, output and error log in WORK/<seed>; one that passes leaves nothing.
set -uo pipefail
export LC_ALL=C

soak='' assets='' work='' seed='' seeds='' file='' how='' limit=120 jobs=4
while [ $# -gt 0 ]; do
    case $1 in
    --soak) soak=$2 ;;
    --assets) assets=$2 ;;
    --work) work=$2 ;;
    --seed) seed=$2 ;;
    --seeds) seeds=$2 ;;
    --file) file=$2 ;;
    --how) how=$2 ;;
    --limit) limit=$2 ;;
    --jobs) jobs=$2 ;;
    *)
        echo "damage.sh: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift 2
done
if [ -z "$soak" ] || [ -z "$assets" ] || [ -z "$work" ] || { [ -z "$seed" ] && [ -z "$seeds" ]; }; then
    echo "usage: damage.sh --soak PROGRAM --assets DIR --work DIR (--seed N | --seeds FIRST-LAST) ..." >&2
    exit 2
fi
soak=$(realpath "$soak")
assets=$(realpath "$assets")
mkdir -p "$work"
work=$(realpath "$work")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Many seeds: this script once a seed, in parallel, then the tally.
if [ -n "$seeds" ]; then
    log="$work/battles.txt"
    seq "${seeds%-*}" "${seeds#*-}" |
        xargs -P "$jobs" -I{} "$0" --soak "$soak" --assets "$assets" --work "$work" --seed {} --limit "$limit" |
        tee "$log"
    echo "battles: $(wc -l <"$log")"
    sed -E 's/.*how=([^ ]*) .*outcome=([^ ]*).*/\1 \2/' "$log" | sort | uniq -c
    ! grep -qE 'outcome=(crash|hang|unnamed)|how=(delete|truncate) .*outcome=silent' "$log"
    exit
fi

here="$work/$seed"
rm -rf "$here"
mkdir -p "$here"
RANDOM=$seed
mode=$((seed % 8))
args=(--mode "$mode" --seed "$seed" --limit "$limit")
[ $((seed % 3)) -eq 0 ] && args+=(--monkey)

# A copy of the assets as links, so that a battle costs no copying; the damaged file alone is a file of its own.
copy() {
    rm -rf "$here/assets" "$here/data"
    cp -rs "$assets" "$here/assets"
    rm -rf "$here/assets/.stamps"
}
run() {
    timeout 300 "$@" "$soak" --assets "$here/assets" --data-dir "$here/data" "${args[@]}" \
        >"$here/out.txt" 2>"$here/err.txt"
}

# The frames a sheet lists: the keys of its property list that are none of the format's own, four letters or more.
sheet_keys='frames|metadata|frame|offset|rotated|sourceSize|sourceColorRect|spriteOffset|spriteSize|spriteSourceSize'
sheet_keys+='|textureRect|textureRotated|aliases|format|size|textureFileName|realTextureFileName|smartupdate'
sheet_keys+='|width|height'
sheet_keys+='|offsetX|offsetY|originalWidth|originalHeight|premultiplyAlpha|pixelFormat|anchor'
frames_of() {
    grep -ao '<key>[^<]*</key>' "$1" | sed 's/<[^>]*>//g' | sort -u | grep -E '.{4}' | grep -vxE "$sheet_keys"
}

# The battle line's list of problems (the line may hold bytes of a garbled file that are not text).
problems() { head -n 1 "$1" | grep -ao '"problems":\[.*\],"leaked"'; }

baseline='"problems":[],"leaked"'
copy
if [ -z "$file" ]; then
    run strace -f -qq -e trace=openat -o "$here/trace"
    # What the undamaged battle itself reports, so that only what the damage adds counts.
    baseline=$(problems "$here/out.txt")
    mapfile -t read_files < <(grep -v ' = -1 ' "$here/trace" | grep -o "\"$here/assets/[^\"]*\"" |
        sed "s#^\"$here/assets/##; s#\"\$##" | sort -u |
        while read -r f; do [ -f "$here/assets/$f" ] && echo "$f"; done)
    if [ ${#read_files[@]} -eq 0 ]; then
        echo "seed=$seed how=- file=- outcome=crash the battle read no asset"
        exit 1
    fi
    file=${read_files[$((RANDOM % ${#read_files[@]}))]}
    copy
fi
hows=(delete truncate garble)
[ -n "$how" ] || how=${hows[$((RANDOM % 3))]}

target="$here/assets/$file"
if [ ! -e "$target" ]; then
    echo "seed=$seed how=$how file=$file outcome=crash no such asset"
    exit 1
fi
cp --remove-destination "$(readlink -f "$target")" "$target"
size=$(stat -c %s "$target")
case $how in
delete) rm -f "$target" ;;
truncate) truncate -s $((size > 1 ? RANDOM * 32768 % (size * 3 / 4 + 1) : 0)) "$target" ;;
garble)
    # One to sixteen runs of one to eight bytes drawn from the seed, anywhere in the file.
    for ((k = 0, runs = 1 + RANDOM % 16; k < runs; ++k)); do
        length=$((1 + RANDOM % 8))
        offset=$(((RANDOM * 32768 + RANDOM) % (size > length ? size - length : 1)))
        bytes=''
        for ((b = 0; b < length; ++b)); do
            byte=$((RANDOM % 256)) # drawn here: a draw inside $( ) would not move this shell's sequence on
            bytes+=$(printf '\\%03o' "$byte")
        done
        # shellcheck disable=SC2059 # the bytes are octal escapes for printf to turn into bytes
        printf "$bytes" | dd of="$target" bs=1 seek="$offset" conv=notrunc status=none
    done
    ;;
*)
    echo "damage.sh: --how is delete, truncate or garble" >&2
    exit 2
    ;;
esac

run
status=$?
found=$(problems "$here/out.txt")
name=$(basename "$file")
outcome=''
detail=''
if [ $status -eq 124 ]; then
    outcome=hang
elif [ $status -gt 128 ] || grep -aqE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$here/err.txt"; then
    outcome=crash
    detail="status $status: $(grep -am1 -E 'ERROR:|runtime error:' "$here/err.txt")"
elif [ -z "$found" ]; then
    outcome=crash
    detail="status $status, no battle line: $(tail -n 1 "$here/err.txt")"
# The file by its name, not as the end of another name (DruloFlog.xml is not FemaleDruloFlog.xml).
elif grep -qE "(^|[^[:alnum:]_])${name//./\\.}" <<<"$found"; then
    outcome=named
elif [[ $file == *.plist ]] && grep -qF -f <(frames_of "$assets/$file") <<<"$found"; then
    outcome=frames
elif [ "$found" = "$baseline" ] && [ "$how" = delete ] && [[ $file == *.plist ]]; then
    outcome=skipped
elif [ "$found" = "$baseline" ]; then
    outcome=silent
else
    outcome=unnamed
    detail=$(cut -c1-300 <<<"$found")
fi
echo "seed=$seed how=$how file=$file outcome=$outcome${detail:+ $detail}"
if [[ $outcome =~ ^(named|frames|skipped)$ ]] || { [ $outcome = silent ] && [ "$how" = garble ]; }; then
    rm -rf "$here"
    exit 0
fi
exit 1
