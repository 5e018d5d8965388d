import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova

// The signed-in main layout as the main window's stack shows it. A file of its own so that the
// stack makes it from its URL when first pushed: the whole layout is not compiled before the
// sign-in page shows.
MainLayout {
	objectName: "mainPage"
	onAddAccountRequest: Control.StackView.view.window.goToLogin()
	onAccountRemoved: Control.StackView.view.window.initStackViewItem()
}
