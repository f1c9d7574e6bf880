import Kit

// A Button that offers something for an ad.
PushButton {
    picture: "ads/gift"
    tint: Theme.diamond
}
