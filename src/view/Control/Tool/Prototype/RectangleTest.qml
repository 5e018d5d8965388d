import QtQuick

// A translucent rectangle in random colours, to make an item's bounds visible.
Rectangle {
	// "#rrggbb", each component drawn from 0 to 254.
	function genRandomColor() {
		const component = () => Math.floor(Math.random() * 255).toString(16).padStart(2, "0")
		return "#" + component() + component() + component()
	}

	opacity: 0.2
	border.width: 2
	Component.onCompleted: {
		color = genRandomColor()
		border.color = genRandomColor()
	}
}
