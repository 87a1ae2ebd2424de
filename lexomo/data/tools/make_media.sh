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

# ---- decorations and the icon --------------------------------------------------------------
# A smiling face: smiley OUT SIZE FACE_COLOUR MOUTH(smile|oh)
smiley() {
  local out=$1 n=$2 colour=$3 mouth=$4 r=$(( $2 / 2 - 2 )) c=$(( $2 / 2 ))
  local eye_y=$((c - n / 8)) eye_dx=$((n / 6)) eye_r=$((n / 16 + 1))
  local mouth_draw
  if [ "$mouth" = oh ]; then
    mouth_draw="fill '#7a2a10' stroke none ellipse $c,$((c + n / 5)) $((n / 10)),$((n / 8)) 0,360"
  else
    mouth_draw="fill none stroke '#7a2a10' stroke-width $((n / 20 + 1)) arc $((c - n / 4)),$((c - n / 8)) $((c + n / 4)),$((c + n / 3)) 20,160"
  fi
  convert -size "${n}x${n}" xc:none \
    -fill "$colour" -stroke "#8a5a00" -strokewidth 2 -draw "circle $c,$c $c,$((c - r))" \
    -fill "rgba(255,255,255,0.45)" -stroke none -draw "ellipse $((c - r / 3)),$((c - r / 2)) $((r / 2)),$((r / 4)) 0,360" \
    -fill "#3a2000" -draw "circle $((c - eye_dx)),$eye_y $((c - eye_dx)),$((eye_y - eye_r))" \
    -draw "circle $((c + eye_dx)),$eye_y $((c + eye_dx)),$((eye_y - eye_r))" \
    -draw "$mouth_draw" "$out"
}

# A thin grey frame: the decorations are white cards on whatever the dialog's colour is.
card() {
  convert "$1" -fill none -stroke "#a0a0a0" -strokewidth 1 \
    -draw "rectangle 0,0 $(( $(identify -format %w "$1") - 1 )),$(( $(identify -format %h "$1") - 1 ))" "$1"
}

make_decorations() {
  local paper="#ffffff"
  # 162: help and advice, a speech bubble with a question mark (32 x 32).
  convert -size 32x32 xc:"$paper" \
    -fill "#2f7de1" -stroke "#123f80" -strokewidth 1.2 -draw "roundrectangle 2,2 29,22 6,6" \
    -draw "polygon 8,21 8,29 15,21" -stroke none -draw "rectangle 8.6,20 14,22" \
    -font "$BOLD" -pointsize 19 -fill white -gravity north -annotate +0+1 "?" "$WORK/d162.png"
  card "$WORK/d162.png"
  to_bmp "$WORK/d162.png" 256 "$ART/deco162.bmp"

  # 134: the reward kinds, a present with a star above it (96 x 96).
  convert -size 96x96 xc:"$paper" \
    -fill "#e8423a" -stroke "#8c1d17" -strokewidth 2 -draw "rectangle 18,46 78,90" \
    -fill "#ff6a5c" -draw "rectangle 12,34 84,48" \
    -fill "#ffd23c" -stroke "#a07800" -draw "rectangle 43,34 53,90" \
    -fill none -stroke "#ffd23c" -strokewidth 5 -draw "ellipse 38,30 10,6 0,360" -draw "ellipse 58,30 10,6 0,360" \
    -fill "#ffd23c" -stroke "#a07800" -strokewidth 1.5 \
    -draw "polygon 48,2 52,12 63,12 54,18 58,28 48,22 38,28 42,18 33,12 44,12" \
    -draw "polygon 14,10 16,15 21,15 17,18 19,23 14,20 9,23 11,18 7,15 12,15" \
    -draw "polygon 82,14 84,19 89,19 85,22 87,27 82,24 77,27 79,22 75,19 80,19" "$WORK/d134.png"
  card "$WORK/d134.png"
  to_bmp "$WORK/d134.png" 256 "$ART/deco134.bmp"

  # 136: how many tasks and jokes, a laughing face over a number pad (96 x 96).
  smiley "$WORK/face.png" 48 "#ffd84a" smile
  convert -size 96x96 xc:"$paper" \
    -fill "#e9f3ff" -stroke "#2f6db5" -strokewidth 2 -draw "roundrectangle 6,40 90,92 8,8" \
    -font "$BOLD" -pointsize 24 -fill "#2f6db5" -stroke none -annotate +14+76 "1 2 3" \
    "$WORK/face.png" -geometry +24+0 -composite "$WORK/d136.png"
  card "$WORK/d136.png"
  to_bmp "$WORK/d136.png" 256 "$ART/deco136.bmp"

  # The wrong-answer dialog (64 x 64 each): a surprised face (137), a big question mark (149),
  # a pencil (148) and a thinking cloud with dots (150).
  smiley "$WORK/oh.png" 64 "#ffd84a" oh
  convert -size 64x64 xc:"$paper" "$WORK/oh.png" -composite "$WORK/d137.png"
  card "$WORK/d137.png"
  to_bmp "$WORK/d137.png" 256 "$ART/deco137.bmp"
  convert -size 64x64 xc:"$paper" -fill "#8e6cf0" -stroke "#4b2fa8" -strokewidth 2 \
    -draw "circle 32,32 32,3" -font "$BOLD" -pointsize 44 -fill white -stroke none \
    -gravity center -annotate +0+1 "?" "$WORK/d149.png"
  card "$WORK/d149.png"
  to_bmp "$WORK/d149.png" 256 "$ART/deco149.bmp"
  convert -size 64x64 xc:"$paper" -stroke "#5a3a10" -strokewidth 1.5 \
    -fill "#ffc21a" -draw "polygon 14,44 44,8 54,16 24,52" \
    -fill "#ff8fa0" -draw "polygon 44,8 48,3 58,11 54,16" \
    -fill "#f3d2a0" -draw "polygon 14,44 24,52 8,58" \
    -fill "#333333" -stroke none -draw "polygon 8,58 10,53 13,56" \
    -stroke "#e0a000" -strokewidth 1 -draw "line 19,48 49,12" "$WORK/d148.png"
  card "$WORK/d148.png"
  to_bmp "$WORK/d148.png" 256 "$ART/deco148.bmp"
  convert -size 64x64 xc:"$paper" -fill "#dff0ff" -stroke "#4a8ad0" -strokewidth 2 \
    -draw "circle 22,30 22,14" -draw "circle 40,24 40,6" -draw "circle 46,38 46,24" \
    -draw "circle 28,40 28,28" -stroke none -draw "rectangle 18,26 48,44" \
    -fill "#dff0ff" -stroke "#4a8ad0" -draw "circle 12,54 12,50" -draw "circle 5,61 5,59" \
    -fill "#4a8ad0" -stroke none -draw "circle 24,33 24,30" -draw "circle 34,33 34,30" -draw "circle 44,33 44,30" \
    "$WORK/d150.png"
  card "$WORK/d150.png"
  to_bmp "$WORK/d150.png" 256 "$ART/deco150.bmp"
}

# The program icon: a red A on an open book, on blue (32 x 32 and 16 x 16).
make_icon() {
  # Drawn four times larger, then scaled down, so the small sizes keep smooth edges.
  convert -size 128x128 xc:none -fill "#2f7de1" -stroke "#123f80" -strokewidth 4 \
    -draw "roundrectangle 2,2 125,125 24,24" \
    -fill white -stroke "#123f80" -strokewidth 4 -draw "polygon 12,36 60,28 64,108 16,112" \
    -draw "polygon 116,36 68,28 64,108 112,112" \
    -font "$BOLD" -pointsize 64 -fill "#e8302a" -stroke "#8c1010" -strokewidth 2 \
    -annotate +18+92 "A" -fill "#2f9a2a" -stroke "#165a12" -annotate +70+96 "b" "$WORK/icon.png"
  convert "$WORK/icon.png" -resize 32x32 "$WORK/icon32.png"
  convert "$WORK/icon.png" -resize 16x16 -unsharp 0x0.6 "$WORK/icon16.png"
  convert "$WORK/icon32.png" "$WORK/icon16.png" "$ART/lexomo.ico"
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
  decorations) make_decorations; make_icon ;;
  all) make_buttons; make_decorations; make_icon; make_sounds ;;
esac
