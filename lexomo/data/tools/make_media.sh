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

# Width in pixels of a caption in the bold face at a point size (72 dpi, so points are pixels).
caption_width() {
  convert -font "$BOLD" -pointsize "$2" label:"$1" -trim -format %w info:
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
    # The caption keeps at least 6 pixels of face on either side (and off the symbol): the
    # largest size from 16 down that fits.
    # Measured on the unpressed face, so that both states get the same size.
    local left=10 right=$((w - 11)) centre2=$((w + 2 * text_x)) size=16 shadow="rgba(0,0,0,0.55)"
    [ "$symbol" = check ] && left=31
    [ "$symbol" = arrow ] && right=$((w - 24))
    local room=$((centre2 - 2 * left)) room_right=$((2 * right - centre2))
    [ $room_right -lt $room ] && room=$room_right
    while [ $size -gt 12 ] && [ "$(caption_width "$caption" $size)" -gt $room ]; do size=$((size - 1)); done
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

# ---- pictures beside the program ---------------------------------------------------------------
# Pictures that the main window centres and the picture reward shows, drawn at 560 x 290.
W=560
H=290

# Drawn at 560 x 290 and written at 533 x 276: centred in the reward dialog (a client area
# about 410 pixels high) the picture then ends some 7 pixels above the button at y 350.
reward_picture() {  # reward_picture PNG OUT(.bmp|.gif)
  convert "$1" -filter Lanczos -resize 533x276! "$WORK/reward.png"
  case "$2" in
    *.gif) to_gif "$WORK/reward.png" "$2" ;;
    *) to_bmp "$WORK/reward.png" 256 "$2" ;;
  esac
}

sky() {  # sky OUT TOP BOTTOM [WIDTH HEIGHT]
  convert -size "${4:-$W}x${5:-$H}" "gradient:$2-$3" "$1"
}

# A cloud of four circles, its top left near X,Y, scaled by S percent.
cloud() {
  local x=$1 y=$2 k=$3
  echo "fill white stroke none
    circle $((x + 30 * k / 100)),$((y + 30 * k / 100)) $((x + 30 * k / 100)),$((y + 8 * k / 100))
    circle $((x + 60 * k / 100)),$((y + 22 * k / 100)) $((x + 60 * k / 100)),$((y - 6 * k / 100))
    circle $((x + 90 * k / 100)),$((y + 32 * k / 100)) $((x + 90 * k / 100)),$((y + 12 * k / 100))
    roundrectangle $((x + 10 * k / 100)),$((y + 28 * k / 100)) $((x + 108 * k / 100)),$((y + 50 * k / 100)) 10,10"
}

# A flower with five petals at X,Y in a colour.
flower() {
  local x=$1 y=$2 c=$3
  echo "stroke '#2d7a20' stroke-width 3 line $x,$y $x,$((y + 30))
    stroke none fill '$c'
    circle $((x - 7)),$y $((x - 7)),$((y - 6)) circle $((x + 7)),$y $((x + 7)),$((y - 6))
    circle $x,$((y - 7)) $x,$((y - 13)) circle $((x - 4)),$((y + 7)) $((x - 4)),$((y + 1))
    circle $((x + 4)),$((y + 7)) $((x + 4)),$((y + 1))
    fill '#ffd23c' circle $x,$y $x,$((y - 5))"
}

sun() {  # sun X Y R: a smiling sun with rays
  local x=$1 y=$2 r=$3 a out=""
  for a in 0 30 60 90 120 150 180 210 240 270 300 330; do
    out="$out $(python3 -c "import math; a=math.radians($a); print(f'line {$x+($r+6)*math.cos(a):.0f},{$y+($r+6)*math.sin(a):.0f} {$x+($r+22)*math.cos(a):.0f},{$y+($r+22)*math.sin(a):.0f}')")"
  done
  echo "stroke '#ffb000' stroke-width 5 $out
    stroke '#e89000' stroke-width 2 fill '#ffd84a' circle $x,$y $x,$((y - r))
    stroke none fill '#5a3000' circle $((x - r / 3)),$((y - r / 5)) $((x - r / 3)),$((y - r / 5 - r / 9))
    circle $((x + r / 3)),$((y - r / 5)) $((x + r / 3)),$((y - r / 5 - r / 9))
    fill none stroke '#5a3000' stroke-width 3 arc $((x - r / 2)),$((y - r / 3)) $((x + r / 2)),$((y + r / 2)) 25,155
    stroke none fill 'rgba(255,120,80,0.45)' circle $((x - r / 2)),$((y + r / 5)) $((x - r / 2)),$((y + r / 5 - r / 8))
    circle $((x + r / 2)),$((y + r / 5)) $((x + r / 2)),$((y + r / 5 - r / 8))"
}

draw() {  # draw IN OUT MVG...
  local in=$1 out=$2; shift 2
  convert "$in" -draw "$*" "$out"
}

make_pictures() {
  # lexomo.bmp: the title picture, letter blocks on a green hill under a smiling sun.
  sky "$WORK/p.png" "#8fd0ff" "#e6f6ff"
  local blocks="" i=0 letters=(L E X O M O) colours=("#e8423a" "#ff9a2e" "#f5d000" "#3fae2a" "#2f7de1" "#8e6cf0")
  for l in "${letters[@]}"; do
    local bx=$((95 + i * 64)) by=$((150 - (i % 2) * 10))
    blocks="$blocks fill '${colours[$i]}' stroke '#40301a' stroke-width 2 roundrectangle $bx,$by $((bx + 56)),$((by + 56)) 6,6
      fill 'rgba(255,255,255,0.35)' stroke none roundrectangle $((bx + 4)),$((by + 4)) $((bx + 52)),$((by + 14)) 4,4"
    i=$((i + 1))
  done
  draw "$WORK/p.png" "$WORK/p.png" "$(cloud 20 20 100) $(cloud 330 40 80)" \
    "fill '#6cc24a' stroke none ellipse 150,330 260,120 0,360 fill '#57b03a' ellipse 450,340 230,110 0,360" \
    "$(sun 490 62 34)" "$blocks" \
    "$(flower 40 235 '#ff6a9a') $(flower 75 250 '#ffffff') $(flower 510 240 '#8e6cf0') $(flower 470 255 '#ff6a5c')"
  i=0
  local annotate=()
  for l in "${letters[@]}"; do
    annotate+=(-annotate "+$((108 + i * 64))+$((196 - (i % 2) * 10))" "$l")
    i=$((i + 1))
  done
  convert "$WORK/p.png" -font "$BOLD" -pointsize 44 -fill white -stroke "#40301a" -strokewidth 1.5 \
    "${annotate[@]}" "$WORK/lexomo.png"
  reward_picture "$WORK/lexomo.png" "$MEDIA/lexomo.bmp"

  # sonne.bmp: the sun laughing over a field of flowers.
  sky "$WORK/p.png" "#5ab4ff" "#d8f0ff"
  draw "$WORK/p.png" "$WORK/p.png" "$(sun 280 120 70)" "$(cloud 30 40 90) $(cloud 420 30 100)" \
    "fill '#7ccf52' stroke none rectangle 0,240 560,290 fill '#69bf40' ellipse 280,250 320,24 0,360" \
    "$(flower 40 250 '#ff6a9a') $(flower 110 262 '#ffffff') $(flower 190 252 '#ff9a2e') $(flower 370 258 '#8e6cf0') $(flower 450 250 '#ff6a5c') $(flower 520 262 '#ffffff')"
  reward_picture "$WORK/p.png" "$MEDIA/sonne.bmp"

  # drache.gif: a kite with a tail of bows high above an autumn field.
  sky "$WORK/p.png" "#6fc0ff" "#e9f7ff"
  draw "$WORK/p.png" "$WORK/p.png" "$(cloud 40 150 80) $(cloud 400 170 70)" \
    "fill '#e9b14a' stroke none ellipse 280,320 380,80 0,360 fill '#d99a32' ellipse 80,300 140,50 0,360" \
    "stroke '#5a4020' stroke-width 1.5 fill none path 'M 300,112 Q 240,200 170,230 T 60,280'" \
    "stroke '#7a1d10' stroke-width 2 fill '#e8423a' polygon 300,20 360,80 300,112 240,80" \
    "fill '#2f7de1' polygon 300,20 360,80 300,80 fill '#f5d000' polygon 240,80 300,112 300,80" \
    "stroke '#5a3a10' stroke-width 2 line 300,20 300,112 line 240,80 360,80" \
    "stroke none fill '#5a3000' circle 283,60 283,55 circle 317,60 317,55" \
    "fill none stroke '#5a3000' stroke-width 3 arc 280,58 320,92 25,155" \
    "stroke none fill '#ff6a9a' polygon 288,128 300,134 288,140 fill '#3fae2a' polygon 268,160 280,166 268,172" \
    "fill '#2f7de1' polygon 242,188 254,194 242,200 fill '#f5d000' polygon 210,212 222,218 210,224" \
    "fill '#8e6cf0' polygon 172,230 184,236 172,242"
  reward_picture "$WORK/p.png" "$MEDIA/drache.gif"

  # wiese.bmp: a meadow with flowers, a butterfly and a ladybird.
  sky "$WORK/p.png" "#9ad6ff" "#f0fbff"
  local meadow="" petals=("#ff6a9a" "#ffffff" "#ff9a2e" "#8e6cf0" "#e8423a" "#6fb2ff") i=0
  for x in 30 90 150 210 270 330 390 450 510; do
    meadow="$meadow $(flower $x $((215 + (i * 17) % 40)) "${petals[$((i % 6))]}")"
    i=$((i + 1))
  done
  draw "$WORK/p.png" "$WORK/p.png" "$(cloud 60 30 90) $(cloud 360 50 70)" \
    "fill '#8bd35e' stroke none rectangle 0,170 560,290 fill '#7cc84e' ellipse 140,175 220,30 0,360 ellipse 430,180 200,26 0,360" \
    "$meadow" \
    "stroke '#3a2000' stroke-width 2 line 300,110 300,140 fill '#ff6ab0' stroke '#8a1a50' stroke-width 1.5 ellipse 286,116 16,12 0,360 ellipse 314,116 16,12 0,360 ellipse 288,136 11,9 0,360 ellipse 312,136 11,9 0,360" \
    "fill '#ffd23c' stroke none circle 284,116 284,112 circle 316,116 316,112" \
    "fill '#e8302a' stroke '#3a0000' stroke-width 1.5 ellipse 470,160 18,13 0,360 fill '#222222' circle 486,160 486,154 line 470,147 470,173 circle 464,155 464,152 circle 476,165 476,162 circle 462,166 462,163"
  reward_picture "$WORK/p.png" "$MEDIA/wiese.bmp"

  # schiff.gif: a sailing ship on the waves with a gull and the sun.
  sky "$WORK/p.png" "#7ccaff" "#eaf8ff"
  draw "$WORK/p.png" "$WORK/p.png" "$(sun 80 60 30) $(cloud 380 30 80)" \
    "fill '#2f7de1' stroke none rectangle 0,215 560,290" \
    "fill '#8a4a1a' stroke '#4a2a0a' stroke-width 2 polygon 170,190 390,190 360,232 200,232" \
    "stroke '#4a2a0a' stroke-width 4 line 280,190 280,50" \
    "stroke '#9a9a9a' stroke-width 1.5 fill white polygon 284,56 284,176 370,176 fill '#fff4d0' polygon 276,64 276,176 196,176" \
    "fill '#e8423a' stroke none polygon 282,48 282,36 306,42" \
    "fill white stroke none circle 230,210 230,205 circle 260,210 260,205 circle 290,210 290,205 circle 320,210 320,205" \
    "fill none stroke '#1d5fbf' stroke-width 4 path 'M 0,232 Q 35,218 70,232 T 140,232 T 210,232 T 280,232 T 350,232 T 420,232 T 490,232 T 560,232'" \
    "stroke '#6fb2ff' stroke-width 3 path 'M 0,262 Q 35,248 70,262 T 140,262 T 210,262 T 280,262 T 350,262 T 420,262 T 490,262 T 560,262'" \
    "fill none stroke '#404040' stroke-width 3 path 'M 440,110 Q 452,98 464,110 Q 476,98 488,110'"
  reward_picture "$WORK/p.png" "$MEDIA/schiff.gif"

  # meer.bmp: under the sea, fish, bubbles, seaweed and a starfish.
  sky "$WORK/p.png" "#4fb0e8" "#0d4f94"
  local fish=""
  fish_at() {  # fish_at X Y COLOUR (facing left)
    echo "fill '$3' stroke '#203040' stroke-width 1.5 ellipse $1,$2 30,18 0,360 polygon $(( $1 + 26 )),$2 $(( $1 + 48 )),$(( $2 - 16 )) $(( $1 + 48 )),$(( $2 + 16 ))
      fill white circle $(( $1 - 14 )),$(( $2 - 4 )) $(( $1 - 14 )),$(( $2 - 10 )) fill '#203040' circle $(( $1 - 15 )),$(( $2 - 4 )) $(( $1 - 15 )),$(( $2 - 7 ))
      fill none stroke '#203040' stroke-width 2 arc $(( $1 - 26 )),$(( $2 + 2 )) $(( $1 - 12 )),$(( $2 + 10 )) 20,160"
  }
  draw "$WORK/p.png" "$WORK/p.png" \
    "fill '#e8d49a' stroke none ellipse 280,300 340,50 0,360" \
    "fill none stroke '#2f9a2a' stroke-width 7 path 'M 60,290 Q 40,240 62,200 T 56,130' path 'M 90,290 Q 110,250 88,210 T 96,160' path 'M 480,290 Q 500,240 478,200 T 486,150'" \
    "$(fish_at 200 110 '#ff9a2e') $(fish_at 380 180 '#f5d000') $(fish_at 300 80 '#ff6a9a')" \
    "fill none stroke 'rgba(255,255,255,0.8)' stroke-width 2 circle 170,80 170,74 circle 160,55 160,51 circle 168,34 168,31 circle 350,150 350,145 circle 344,128 344,125" \
    "fill '#ff6a5c' stroke '#a02a1a' stroke-width 1.5 polygon 420,245 428,262 446,262 432,272 438,288 420,278 402,288 408,272 394,262 412,262"
  reward_picture "$WORK/p.png" "$MEDIA/meer.bmp"

  # ballon.gif: a hot-air balloon among the clouds.
  sky "$WORK/p.png" "#ffb56a" "#8fd0ff"
  draw "$WORK/p.png" "$WORK/p.png" "$(cloud 30 200 110) $(cloud 410 180 100) $(cloud 60 40 70)" \
    "stroke '#7a1d10' stroke-width 2 fill '#e8423a' ellipse 280,110 80,92 0,360" \
    "fill '#f5d000' ellipse 280,110 52,92 0,360 fill '#2f7de1' ellipse 280,110 22,92 0,360" \
    "stroke '#5a3a10' stroke-width 2 line 222,172 262,232 line 338,172 298,232" \
    "fill '#a0642a' stroke '#5a3a10' roundrectangle 258,228 302,256 4,4"
  reward_picture "$WORK/p.png" "$MEDIA/ballon.gif"

  # rakete.bmp: a rocket flying past the moon on a starry night.
  sky "$WORK/p.png" "#0a1840" "#243f8a"
  local stars=""
  RANDOM=7
  for i in $(seq 1 40); do
    local sx=$((RANDOM % W)) sy=$((RANDOM % H))
    stars="$stars circle $sx,$sy $sx,$((sy - 1 - RANDOM % 2))"
  done
  draw "$WORK/p.png" "$WORK/p.png" "fill '#fff6c0' stroke none $stars" \
    "fill '#fff1a8' circle 460,70 460,30 fill '#0f204f' circle 478,60 478,24" \
    "fill '#c89a5a' stroke '#7a5a2a' stroke-width 2 circle 90,230 90,190 fill none stroke '#e8c07a' stroke-width 4 ellipse 90,230 70,14 200,340" \
    "fill '#ff9a2e' stroke none polygon 262,240 280,290 298,240 fill '#f5d000' polygon 270,240 280,272 290,240" \
    "fill '#f0f0f0' stroke '#404040' stroke-width 2 path 'M 280,40 C 312,80 312,160 304,240 L 256,240 C 248,160 248,80 280,40 Z'" \
    "fill '#e8423a' path 'M 256,200 L 228,248 L 256,240 Z' path 'M 304,200 L 332,248 L 304,240 Z' path 'M 280,40 C 292,54 298,66 300,78 L 260,78 C 262,66 268,54 280,40 Z'" \
    "fill '#6fb2ff' stroke '#404040' stroke-width 3 circle 280,130 280,112"
  reward_picture "$WORK/p.png" "$MEDIA/rakete.bmp"

  # regenbogen.gif: a rainbow over green hills after the rain.
  sky "$WORK/p.png" "#8fd0ff" "#f4fbff"
  local arcs="" r=250
  for c in "#e8423a" "#ff9a2e" "#f5d000" "#3fae2a" "#2f7de1" "#8e6cf0"; do
    arcs="$arcs fill none stroke '$c' stroke-width 16 arc $((280 - r)),$((290 - r)) $((280 + r)),$((290 + r)) 180,360"
    r=$((r - 16))
  done
  draw "$WORK/p.png" "$WORK/p.png" "$arcs" "$(cloud 0 200 120) $(cloud 420 205 120)" \
    "fill '#6cc24a' stroke none ellipse 280,320 340,70 0,360"
  reward_picture "$WORK/p.png" "$MEDIA/regenbogen.gif"

  # katze.bmp: a kitten's face with a ball of wool.
  sky "$WORK/p.png" "#ffd6e6" "#fff3f8"
  draw "$WORK/p.png" "$WORK/p.png" \
    "fill '#ffae5a' stroke '#7a4a1a' stroke-width 3 polygon 200,90 214,20 258,66 polygon 360,90 346,20 302,66" \
    "fill '#ffc58a' stroke none polygon 212,76 218,38 244,64 polygon 348,76 342,38 316,64" \
    "fill '#ffae5a' stroke '#7a4a1a' stroke-width 3 ellipse 280,140 100,86 0,360" \
    "fill '#fff0dc' stroke none ellipse 280,178 52,36 0,360" \
    "fill '#2f9a2a' stroke '#1a3a10' stroke-width 2 ellipse 244,124 16,20 0,360 ellipse 316,124 16,20 0,360" \
    "fill '#101010' stroke none ellipse 244,126 6,15 0,360 ellipse 316,126 6,15 0,360 fill white circle 248,118 248,114 circle 320,118 320,114" \
    "fill '#ff6a9a' stroke '#7a2a3a' stroke-width 1.5 polygon 270,160 290,160 280,172" \
    "fill none stroke '#7a2a3a' stroke-width 2.5 arc 262,162 282,188 0,150 arc 278,162 298,188 30,180" \
    "stroke '#7a4a1a' stroke-width 1.5 line 210,168 160,158 line 210,176 158,178 line 350,168 400,158 line 350,176 402,178" \
    "fill '#6fb2ff' stroke '#1d5fbf' stroke-width 2 circle 460,240 460,206 fill none path 'M 432,226 Q 460,212 488,230' path 'M 430,246 Q 460,230 490,250' path 'M 440,266 Q 462,254 484,268' path 'M 426,244 Q 360,286 300,270'"
  reward_picture "$WORK/p.png" "$MEDIA/katze.bmp"

  # joke.bmp: drawn at the top left of the joke dialog; the joke's lines are written over it
  # from x 75, y 100 in black, so the middle is a light sheet of paper.
  convert -size 624x345 "gradient:#fff4b8-#ffe08a" "$WORK/p.png"
  local confetti="" colours=("#e8423a" "#2f7de1" "#3fae2a" "#8e6cf0" "#ff9a2e" "#ff6a9a")
  RANDOM=24
  for i in $(seq 0 299); do
    local cx=$((RANDOM % 624)) cy=$((RANDOM % 345))
    # only along the edges, where no text goes
    if [ $cx -gt 40 ] && [ $cx -lt 584 ] && [ $cy -gt 70 ] && [ $cy -lt 330 ]; then continue; fi
    confetti="$confetti fill '${colours[$((i % 6))]}' circle $cx,$cy $cx,$((cy - 3 - RANDOM % 3))"
  done
  smiley "$WORK/laugh.png" 56 "#ffd84a" smile
  draw "$WORK/p.png" "$WORK/p.png" "stroke none $confetti" \
    "fill white stroke '#e0b040' stroke-width 2 roundrectangle 50,78 598,336 18,18"
  convert "$WORK/p.png" "$WORK/laugh.png" -geometry +24+10 -composite "$WORK/laugh.png" -geometry +544+10 -composite \
    -font "$BOLD" -pointsize 34 -fill "#e8423a" -stroke "#7a1d10" -strokewidth 1 -gravity north \
    -annotate +0+18 "Hahaha!" "$WORK/joke.png"
  to_bmp "$WORK/joke.png" 256 "$MEDIA/joke.bmp"

  # BackGround.bmp: stretched behind the exercise, so calm and light: pale sky, soft clouds,
  # a gentle green hill at the foot.
  sky "$WORK/p.png" "#dff1ff" "#f8fcff" 320 200
  draw "$WORK/p.png" "$WORK/p.png" "$(cloud 10 20 70) $(cloud 200 10 60) $(cloud 120 70 40)" \
    "fill '#dff3d0' stroke none ellipse 90,220 170,45 0,360 fill '#e8f7dc' ellipse 260,225 130,40 0,360"
  convert "$WORK/p.png" -blur 0x1.5 "$WORK/bg.png"
  to_bmp "$WORK/bg.png" 256 "$MEDIA/BackGround.bmp"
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
  pictures) make_pictures ;;
  all) make_buttons; make_decorations; make_icon; make_pictures; make_sounds ;;
esac
