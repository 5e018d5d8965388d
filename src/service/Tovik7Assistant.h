// The local agent runner. Knows whether the user is signed in with the messaging channel up;
// the agents themselves arrive with the runner.
#pragma once

#include <QObject>

class Tovik7Assistant : public QObject {
	Q_OBJECT
public:
	explicit Tovik7Assistant(QObject *parent = nullptr);

	bool isOnline() const {
		return mOnline;
	}
	// Emits changed when the value differs.
	void setOnline(bool online);

signals:
	void changed();

private:
	bool mOnline = false;
};
