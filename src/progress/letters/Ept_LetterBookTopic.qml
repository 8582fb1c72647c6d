import QtQuick
import Engine

Card {
    width: 600; height: 70 + Math.max(160, books.height)

    Label { objectName: "Text_Topic"; y: 14; width: parent.width; size: 32; centred: true; color: Theme.vermilion }
    CellGrid { id: books; objectName: "Books"; y: 58; width: parent.width; columns: 4; cellWidth: 144; cellHeight: 160 }
}
