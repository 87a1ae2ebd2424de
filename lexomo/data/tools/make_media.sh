#!/usr/bin/env bash
# Draws the trainer's pictures and makes its sounds: the button faces, decorations and the
# program icon (lexomo/resources/art, compiled into the program) and the pictures and sounds
# read beside the program (lexomo/data/media). Needs ImageMagick, espeak-ng, sox and the
# Liberation fonts. Run by hand; the results are committed, the build does not run this.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ART="$HERE/../../resources/art"
MEDIA="$HERE/../media"
BOLD=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$ART" "$MEDIA"

# Writes a PNG as an uncompressed Windows BMP with a colour table of at most $2 colours.
# Sixteen colours are written as 4 bits per pixel, more as 8 bits.
to_bmp() {
  local png=$1 colours=$2 out=$3
  if [ "$colours" -le 16 ]; then
    convert "$png" -alpha off +dither -colors 16 -type Palette -compress None "BMP3:$out"
  else
    # Enough colours that ImageMagick keeps 8 bits per pixel.
    convert "$png" -alpha off -dither FloydSteinberg -colors "$colours" -type Palette \
      -compress None "BMP3:$out"
  fi
}

to_gif() {
  convert "$1" -alpha off -dither FloydSteinberg -colors 128 "$2"
}

# ---- picture buttons -----------------------------------------------------------------------
# A classic raised plate (light edge top left, dark bottom right) holding a coloured rounded
# face with a bold caption. Pressed: the plate is sunk, the face darker and moved down right.
# button NAME WIDTH HEIGHT FACE_TOP FACE_BOTTOM CAPTION COLOURS SYMBOL TEXT_COLOUR
# With 16 colours the face is one colour (a gradient would show bands).
button() {
  local name=$1 w=$2 h=$3 top=$4 bottom=$5 caption=$6 colours=$7 symbol=${8:-} ink=${9:-white}
  local state
  for state in U D; do
    local dx=0 light="#ffffff" dark="#404040" mid="#e8e8e8" darken=100
    if [ $state = D ]; then
      dx=1; light="#404040"; dark="#ffffff"; mid="#808080"; darken=82
    fi
    local x0=$((4 + dx)) y0=$((4 + dx)) x1=$((w - 5 + dx)) y1=$((h - 5 + dx))
    convert -size "${w}x$((h - 8))" "gradient:$top-$bottom" -modulate "$darken" "$WORK/grad.png"
    convert -size "${w}x${h}" xc:"#d4d0c8" \
      -fill none -stroke "$light" -strokewidth 1 -draw "line 0,0 $((w - 1)),0" -draw "line 0,0 0,$((h - 1))" \
      -stroke "$mid" -draw "line 1,1 $((w - 2)),1" -draw "line 1,1 1,$((h - 2))" \
      -stroke "$dark" -draw "line 0,$((h - 1)) $((w - 1)),$((h - 1))" -draw "line $((w - 1)),0 $((w - 1)),$((h - 1))" \
      -stroke "#808080" -draw "line 1,$((h - 2)) $((w - 2)),$((h - 2))" -draw "line $((w - 2)),1 $((w - 2)),$((h - 2))" \
      "$WORK/plate.png"
    # The face: gradient clipped to a rounded rectangle, with a dark outline.
    convert -size "${w}x${h}" xc:black -fill white -draw "roundrectangle $x0,$y0 $x1,$y1 8,8" "$WORK/mask.png"
    convert -size "${w}x${h}" xc:none "$WORK/grad.png" -geometry "+0+$((4 + dx))" -composite "$WORK/grad_full.png"
    convert "$WORK/plate.png" \( "$WORK/grad_full.png" "$WORK/mask.png" -alpha off -compose CopyOpacity -composite \) \
      -compose Over -composite \
      -fill none -stroke "#303030" -strokewidth 1.2 -draw "roundrectangle $x0,$y0 $x1,$y1 8,8" \
      -stroke "rgba(255,255,255,0.55)" -strokewidth 1 -draw "line $((x0 + 7)),$((y0 + 2)) $((x1 - 7)),$((y0 + 2))" \
      "$WORK/face.png"
    local text_x=0
    case "$symbol" in
      check)
        text_x=8
        convert "$WORK/face.png" -fill none -stroke "#1b4d12" -strokewidth 5 \
          -draw "polyline $((12 + dx)),$((22 + dx)) $((17 + dx)),$((28 + dx)) $((27 + dx)),$((14 + dx))" \
          -stroke white -strokewidth 3 \
          -draw "polyline $((12 + dx)),$((21 + dx)) $((17 + dx)),$((27 + dx)) $((27 + dx)),$((13 + dx))" \
          "$WORK/face.png" ;;
      arrow)
        text_x=-7
        convert "$WORK/face.png" -fill white -stroke "#0c2d5c" -strokewidth 1.5 \
          -draw "polygon $((w - 20 + dx)),$((14 + dx)) $((w - 11 + dx)),$((21 + dx)) $((w - 20 + dx)),$((28 + dx))" \
          "$WORK/face.png" ;;
    esac
    local size=16 shadow="rgba(0,0,0,0.55)"
    [ ${#caption} -gt 6 ] && size=15
    [ ${#caption} -gt 7 ] && size=14
    [ "$ink" = white ] || shadow="rgba(255,255,255,0.6)"
    convert "$WORK/face.png" -font "$BOLD" -pointsize $size -gravity center \
      -fill "$shadow" -annotate "+$((text_x + dx + 1))+$((dx + 1))" "$caption" \
      -fill "$ink" -annotate "+$((text_x + dx))+$((dx))" "$caption" \
      "$WORK/$name$state.png"
    to_bmp "$WORK/$name$state.png" "$colours" "$ART/$name$state.bmp"
  done
}

make_buttons() {
  button OK 79 44 "#7bd65a" "#2f8f1f" "OK" 256 check
  button NEXT 79 44 "#6fb2ff" "#1d5fbf" "Weiter" 256 arrow
  button CANCEL 79 44 "#ff8a6a" "#c2341c" "Abbruch" 256
  button HELPBUTTON 79 44 "#ffe27a" "#f0a400" "Hilfe" 256 "" "#3a2400"
  button LOESEN 87 44 "#7a6cf0" "#7a6cf0" "Lösen" 16
  button NOCHMALS 87 44 "#ff9a2e" "#ff9a2e" "Nochmals" 16 "" "#3a1c00"
  button OK2 87 44 "#3fae2a" "#3fae2a" "OK" 16 check
  button CANCEL2 87 44 "#d8402a" "#d8402a" "Abbruch" 16
}

# ---- sounds --------------------------------------------------------------------------------
# Short and soft: 16-bit PCM, mono, 22050 Hz, never louder than half scale.
SOUND=(-r 22050 -b 16 -c 1 -e signed-integer)

tone() {  # tone OUT SECONDS FREQUENCY(-END) [WAVE]
  sox -n "${SOUND[@]}" "$1" synth "$2" "${4:-sine}" "$3" fade h 0.02 "$2" 0.08
}

# A clap: a short burst of band-limited noise.
clap() {
  sox -n "${SOUND[@]}" "$1" synth 0.035 whitenoise band "$2" 900 fade 0 0.035 0.03 vol 0.9
}

make_sounds() {
  # "Uh-oh": two falling notes, a little wobble on the second.
  tone "$WORK/oh1.wav" 0.17 660
  sox "$WORK/oh1.wav" "$WORK/oh1p.wav" pad 0 0.03
  tone "$WORK/oh2.wav" 0.36 523-494
  sox "$WORK/oh1p.wav" "$WORK/oh2.wav" "${SOUND[@]}" "$MEDIA/ohoh.wav" tremolo 6 20 reverb 20 norm -6

  # Try again: the friendly sad trombone, four notes going down.
  local i=0 notes=(392 370 349 330-318)
  for f in "${notes[@]}"; do
    local len=0.2; [ $i = 3 ] && len=0.55
    sox -n "${SOUND[@]}" "$WORK/tb$i.wav" synth $len sawtooth $f lowpass 900 fade q 0.02 $len 0.08
    i=$((i + 1))
  done
  sox "$WORK"/tb0.wav "$WORK"/tb1.wav "$WORK"/tb2.wav "$WORK"/tb3.wav "${SOUND[@]}" "$MEDIA/gemein.wav" \
    tremolo 5 15 reverb 15 norm -7

  # The solution: a short drum roll growing louder, then one soft hit.
  local parts=()
  for i in $(seq 0 13); do
    sox -n "${SOUND[@]}" "$WORK/roll$i.wav" synth 0.045 pinknoise band 1800 1400 fade 0 0.045 0.04 \
      vol "0.$((25 + i * 5))"
    parts+=("$WORK/roll$i.wav")
  done
  sox -n "${SOUND[@]}" "$WORK/boom.wav" synth 0.5 sine 90-55 fade 0 0.5 0.45
  sox -n "${SOUND[@]}" "$WORK/crash.wav" synth 0.5 pinknoise highpass 2500 fade 0 0.5 0.48 vol 0.5
  sox -m "$WORK/boom.wav" "$WORK/crash.wav" "${SOUND[@]}" "$WORK/hit.wav"
  sox "${parts[@]}" "$WORK/hit.wav" "${SOUND[@]}" "$MEDIA/drum.wav" reverb 15 norm -6

  # Applause: eight hands clapping at their own uneven pace, fading out.
  RANDOM=1996
  local layers=()
  for layer in $(seq 1 8); do
    local pieces=() t=0 n=0
    while [ $t -lt 2200 ]; do
      local gap=$((70 + RANDOM % 160))
      clap "$WORK/c$layer-$n.wav" $((1100 + RANDOM % 1600))
      sox -n "${SOUND[@]}" "$WORK/s$layer-$n.wav" trim 0 "0.$(printf %03d $gap)"
      pieces+=("$WORK/c$layer-$n.wav" "$WORK/s$layer-$n.wav")
      t=$((t + gap + 35)); n=$((n + 1))
    done
    sox -n "${SOUND[@]}" "$WORK/lead$layer.wav" trim 0 "0.0$((RANDOM % 9))"
    sox "$WORK/lead$layer.wav" "${pieces[@]}" "${SOUND[@]}" "$WORK/layer$layer.wav" trim 0 2.2
    layers+=("$WORK/layer$layer.wav")
  done
  sox -m "${layers[@]}" "${SOUND[@]}" "$MEDIA/applaus.wav" fade 0.05 2.2 0.9 reverb 25 norm -6

  # Laughter: two voices, one high and one low, laughing a moment apart.
  espeak-ng -v de+f3 -p 85 -s 190 -a 120 -w "$WORK/laugh1.wav" "Hahaha, hahaha!"
  espeak-ng -v de+m3 -p 55 -s 170 -a 100 -w "$WORK/laugh2.wav" "Hohoho, hihihi!"
  sox "$WORK/laugh1.wav" "${SOUND[@]}" "$WORK/l1.wav"
  sox "$WORK/laugh2.wav" "${SOUND[@]}" "$WORK/l2.wav" pad 0.25
  sox -m "$WORK/l1.wav" "$WORK/l2.wav" "${SOUND[@]}" "$MEDIA/Lachen.wav" tremolo 7 25 reverb 15 norm -6
}

case "${1:-all}" in
  buttons) make_buttons ;;
  sounds) make_sounds ;;
  all) make_buttons; make_sounds ;;
esac
