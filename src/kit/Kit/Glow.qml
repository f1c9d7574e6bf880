import Kit

// A soft light in `tint`, to put behind a picture.
Sprite {
    picture: "effects/glow"
}
