// QML handle of a conference mirror; keeps it alive. Owned by the QML engine; made in the core
// thread, it moves itself to the UI thread. QML's own constructor holds no mirror.
#pragma once

#include "core/conference/ConferenceCore.h"
#include "tool/QmlHandle.h"

class ConferenceGui : public QmlHandle<ConferenceCore> {
	Q_OBJECT
	Q_PROPERTY(ConferenceCore *core READ getCoreRaw CONSTANT)
public:
	explicit ConferenceGui(QObject *parent = nullptr);
	explicit ConferenceGui(QSharedPointer<ConferenceCore> core);
	~ConferenceGui() override;
};
