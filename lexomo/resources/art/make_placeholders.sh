#!/bin/sh
# Plain stand-ins for the button and decoration bitmaps and the icon, so the program builds
# before the drawn pictures arrive. Each file is written only when it is missing.
set -e
cd "$(dirname "$0")"
button() {  # name width height colours label background
    for state in U D; do
        [ -f "$1$state.bmp" ] && continue
        bg=$6; [ $state = D ] && bg=$7
        convert -size "$2x$3" "xc:$bg" -fill none -stroke black -strokewidth 1 \
            -draw "rectangle 0,0 $(($2-1)),$(($3-1))" -stroke none -fill white \
            -font DejaVu-Sans-Bold -pointsize 14 -gravity center -annotate 0 "$5" \
            -colors "$4" -type Palette BMP3:"$1$state.bmp"
    done
}
button OK 79 44 256 OK '#2e8b57' '#1f5f3b'
button NEXT 79 44 256 Weiter '#1e6fd9' '#134a91'
button CANCEL 79 44 256 Ende '#c0392b' '#822519'
button HELPBUTTON 79 44 256 Hilfe '#d68910' '#8f5b0a'
button LOESEN 87 44 16 'Lösen' '#1e6fd9' '#134a91'
button NOCHMALS 87 44 16 Nochmal '#2e8b57' '#1f5f3b'
button OK2 87 44 16 OK '#2e8b57' '#1f5f3b'
button CANCEL2 87 44 16 Abbruch '#c0392b' '#822519'
deco() {  # number size colour
    [ -f "deco$1.bmp" ] && return
    convert -size "$2x$2" xc:none -fill "$3" -draw "circle $(($2/2)),$(($2/2)) $(($2/2)),2" \
        -background '#c0c0c0' -flatten -colors 16 -type Palette BMP3:"deco$1.bmp"
}
deco 134 64 '#f4d03f'
deco 136 64 '#58d68d'
deco 137 48 '#e74c3c'
deco 148 48 '#5dade2'
deco 149 48 '#f5b041'
deco 150 48 '#af7ac5'
deco 162 32 '#48c9b0'
[ -f lexomo.ico ] || convert -size 32x32 xc:'#1e6fd9' -fill white -font DejaVu-Sans-Bold \
    -pointsize 24 -gravity center -annotate 0 L lexomo.ico

# Stand-ins for the pictures and sounds shipped beside the program.
media=../../data/media
mkdir -p "$media"
picture() {  # file size colour text
    [ -f "$media/$1" ] && return
    convert -size "$2" "xc:$3" -fill white -font DejaVu-Sans-Bold -pointsize 28 -gravity center \
        -annotate 0 "$4" -colors 256 "$( [ "${1##*.}" = bmp ] && echo BMP3: )$media/$1"
}
picture lexomo.bmp 480x320 '#3d7ebf' Lexomo
picture BackGround.bmp 320x200 '#f3e9c6' ' '
picture joke.bmp 630x440 '#fff6d5' ' '
picture sonne.bmp 300x220 '#f4c20d' Sonne
picture drache.gif 300x220 '#d9534f' Drache
picture wiese.bmp 300x220 '#5cb85c' Wiese
picture schiff.gif 300x220 '#5bc0de' Schiff
picture meer.bmp 300x220 '#1f6fb2' Meer
for sound in ohoh gemein drum applaus Lachen; do
    [ -f "$media/$sound.wav" ] || sox -n -r 22050 -c 1 -b 16 "$media/$sound.wav" trim 0 0.3
done
