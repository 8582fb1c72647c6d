import QtQuick

// A row of buff seals, which overlap when there are too many for its width.
Row {
    property bool rivals: false
    readonly property int seal: 48

    width: 216; height: seal
    layoutDirection: rivals ? Qt.RightToLeft : Qt.LeftToRight
    spacing: children.length > 1 ? Math.min(0, (width - seal * children.length) / (children.length - 1)) : 0
}
