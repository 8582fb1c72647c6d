import QtQuick

// A text of several lines. Give it a width.
Label {
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
