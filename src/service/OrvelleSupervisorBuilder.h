// The builder window of the Assistant's workflow hand-off. For now only its close; the window
// arrives with the hand-off.
#pragma once

#include <QObject>

class OrvelleSupervisorBuilder : public QObject {
	Q_OBJECT
public:
	explicit OrvelleSupervisorBuilder(QObject *parent = nullptr);

	// Closes the window, without asking, when one is open.
	void close();
};
