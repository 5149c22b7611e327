#!/bin/sh
# Draws the launcher's own art with ImageMagick: a quill standing over a marsh at dusk.
# Writes image1.bmp (the window's picture, 166 x 410: twice the design's 83 x 205) and
# launcher.ico (the application icon).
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
# coordinates on a canvas `large` times that size, then scaled to twice the design's size (for
# 192 DPI). The window scales it down smoothly for lower DPIs, exactly by half at 96 DPI: one
# picture instead of one per DPI keeps the exe small. 256 colours, undithered and RLE-compressed:
# a third of its plain size.
large=4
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
        -draw "$quill" -resize 166x410! -dither None -colors 256 -type Palette -compress RLE BMP3:image1.bmp

# The icon: the same quill and moon on a dusk tile, drawn large and scaled down to each size
# Windows shows it at from 96 to 192 DPI (16 to 64 pixels) and to 256 for large views. Every
# image is PNG-compressed, which Windows reads from Vista on: a third of the size of bitmaps.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 256x256 gradient:'#2b2a5a'-'#e8a65a' \
        -fill '#fff6d5' -draw 'circle 70,70 70,44' \
        -fill '#33402a' -draw 'polygon 0,200 50,186 110,198 170,184 256,196 256,256 0,256' \
        \( -size 83x205 xc:none -draw "$quill" -resize 120% \) -gravity center -geometry +16+0 -composite \
        "$work/tile.png"
sizes="16 20 24 32 40 48 64 256"
for size in $sizes; do convert "$work/tile.png" -resize "${size}x$size" -strip "PNG32:$work/$size.png"; done
# The icon file: its header, one 16-byte entry per image, then the images (little-endian numbers).
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
{
  count=$(echo $sizes | wc -w)
  le16 0; le16 1; le16 "$count"
  offset=$((6 + 16 * count))
  for size in $sizes; do
    bytes=$(stat -c %s "$work/$size.png")
    printf "\\$(printf %03o $((size & 255)))\\$(printf %03o $((size & 255)))\\000\\000"  # 256 is written 0
    le16 1; le16 32; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  for size in $sizes; do cat "$work/$size.png"; done
} >launcher.ico
