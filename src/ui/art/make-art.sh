#!/bin/sh
# Draws the launcher's own art with ImageMagick: a quill standing over a marsh at dusk.
# Writes the window's picture at 83 x 205 (image1.bmp) and drawn again for 1.5 and 2 times that
# (image1-150.bmp, 125 x 308, and image1-200.bmp, 166 x 410, for 144 and 192 DPI), each from one
# drawing made four times as large and scaled down, so every size is as smooth; 256 colours,
# undithered and RLE-compressed, which keeps the three at a third of their plain size in the exe.
# And launcher.ico, the application icon, with the sizes Windows shows it at from 96 to 192 DPI
# (16 to 64 pixels, and 256 for large views).
# Run it from anywhere; the outputs are committed, so building needs no ImageMagick.
set -eu
cd "$(dirname "$0")"

# The quill: a feather vane with a dark shaft, drawn at 83 x 205.
quill='fill #f4efe2 stroke #6b5a3a stroke-width 1
       path "M 58,14 C 74,30 70,70 52,110 C 46,124 40,136 36,146 C 34,128 34,104 38,82 C 42,56 48,30 58,14 Z"
       stroke #6b5a3a stroke-width 1.5 fill none
       path "M 58,16 C 52,60 42,110 30,168"
       stroke #8a7750 stroke-width 1
       line 54,40 64,34  line 50,60 66,52  line 47,80 64,72  line 44,100 60,94
       line 50,40 42,52  line 46,62 38,76  line 43,84 37,98  line 40,104 37,116'

# Sky fading from dusk violet to amber, water below, reeds in front: drawn in 83 x 205
# coordinates on a canvas `large` times that size.
large=4
drawing=$(mktemp --suffix=.png)
trap 'rm -f "$drawing"' EXIT
convert -size $((83 * large))x$((150 * large)) gradient:'#2b2a5a'-'#e8a65a' \
        -size $((83 * large))x$((55 * large)) gradient:'#4a6a78'-'#1d3340' -append \
        -affine $large,0,0,$large,0,0 \
        -fill '#fff6d5' -stroke none -draw 'circle 22,34 22,26' \
        -fill '#33402a' -draw 'polygon 0,150 14,142 30,147 46,140 62,146 83,141 83,156 0,156' \
        -stroke '#c9d8dc' -strokewidth 1 -draw 'line 8,170 30,170  line 44,182 70,182  line 18,194 40,194' \
        -stroke '#2f4a24' -strokewidth 2 \
        -draw 'line 6,205 10,150  line 14,205 12,160  line 70,205 74,146  line 78,205 80,158' \
        -fill '#5b3b1e' -stroke none \
        -draw 'roundrectangle 8,146 12,162 2,2  roundrectangle 72,142 76,160 2,2' \
        -draw "$quill" "$drawing"
for picture in image1:83x205 image1-150:125x308 image1-200:166x410; do
  convert "$drawing" -resize "${picture#*:}!" -dither None -colors 256 -type Palette -compress RLE \
          "BMP3:${picture%:*}.bmp"
done

# The icon: the same quill and moon on a dusk tile, drawn large and scaled down to each size.
convert -size 256x256 gradient:'#2b2a5a'-'#e8a65a' \
        -fill '#fff6d5' -draw 'circle 70,70 70,44' \
        -fill '#33402a' -draw 'polygon 0,200 50,186 110,198 170,184 256,196 256,256 0,256' \
        \( -size 83x205 xc:none -draw "$quill" -resize 120% \) -gravity center -geometry +16+0 -composite -depth 8 \
        -define icon:auto-resize=256,64,48,40,32,24,20,16 launcher.ico
