import QtQuick
import Engine

Landmark {
    visible: false
    catches: false
    sprite: "CopyBook_Table"

    Picture {
        objectName: "Img_Book"
        x: 35; y: 30; width: 60; height: 28
        clip: true
        // Blank paper that slides off the book as it is written.
        Rectangle { objectName: "Mask"; width: parent.width; height: parent.height * 2; color: Theme.paper }
    }
}
