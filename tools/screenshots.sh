#!/usr/bin/env bash
# Redraws the screenshots, by way of the gallery in tests/gallery/. Run ./check once before.
#
#   tools/screenshots.sh FOLDER [LANGUAGE [SCREEN [WIDTH]]]   every screen and dialog, such as: out Arabic 1536x2048 768
#   tools/screenshots.sh --readme                             the small ones in docs/screenshots/
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..

draw() {
    mkdir -p "$1"
    cmake --build "$root/build/release" --target gallery_tests >&2
    GALLERY_FOLDER=$1 GALLERY_SCREEN=${3:-} GALLERY_WIDTH=${4:-} \
        "$root/build/release/gallery_tests" --gtest_brief=1 --gtest_filter="*/${2:-English}"
    [[ -n $(ls "$1") ]] || { echo "Nothing was drawn. The languages are the names in assets/texts/." >&2; exit 1; }
}

case ${1:-} in
    --readme)
        all=$(mktemp -d)
        trap 'rm -r "$all"' EXIT
        draw "$all" English "" 414
        cp "$all"/{home,classic,gems,daily,journey,win}.png "$root/docs/screenshots/"
        ;;
    "" | -*)
        sed -n '2,5s/^# \?//p' "$0" >&2
        exit 2
        ;;
    *) draw "$@" ;;
esac
