import QtQuick

// The tab of a page. The open page's tab cannot be pressed, and is the green one.
TextButton {
    width: 146; height: 76
    face: interactable ? "grey" : "green"
    label.size: Theme.bodySize
}
