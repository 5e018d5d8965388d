.pragma library

// The pointing hand shared by the items that show it on hover. Neighbouring items hand the
// pointer over in any order (the next one may enter before the last one leaves), so the hand is
// pushed when the first holder enters and restored when the last one leaves, and only when it
// was pushed here: a hand already on top belongs to someone else.
let holders = 0
let pushed = false

function acquire(utils) {
	if (holders++ === 0)
		pushed = utils.setGlobalCursor(Qt.PointingHandCursor)
}

function release(utils) {
	if (holders === 0 || --holders > 0)
		return
	if (pushed) {
		pushed = false
		utils.restoreGlobalCursor()
	}
}
