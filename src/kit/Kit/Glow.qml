import Kit

// A soft light in `tint`, to put behind a picture.
Artwork {
    picture: "effects/glow"
}
