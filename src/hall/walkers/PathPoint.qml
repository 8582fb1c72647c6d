import QtQuick

// A point of the hall's ways. It draws nothing.
Item {}
