// Attached to one item by FocusHelper: whether its focus came from the keyboard (Tab keys) or
// was set by code, so that controls can draw a keyboard-focus frame.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class FocusHelperAttached : public QObject {
	Q_OBJECT
	Q_PROPERTY(bool keyboardFocus READ getKeyboardFocus NOTIFY keyboardFocusChanged)
	Q_PROPERTY(bool otherFocus READ getOtherFocus NOTIFY otherFocusChanged)
public:
	explicit FocusHelperAttached(QObject *parent);

	bool getKeyboardFocus() const;
	bool getOtherFocus() const;

signals:
	void keyboardFocusChanged();
	void otherFocusChanged();

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	// Only a Qt Quick item gets focus events; anything else keeps both flags false.
	QPointer<QQuickItem> mItem;
	bool mKeyboardFocus = false;
	bool mOtherFocus = false;
};
