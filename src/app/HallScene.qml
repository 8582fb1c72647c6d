import QtQuick

// The scene of play: the ground behind the hall, which stands on the start scene's canvas.
Rectangle {
    color: Theme.darkWood
}
