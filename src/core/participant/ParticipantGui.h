// QML handle of a participant mirror ("ParticipantGui"); keeps it alive. QML's own creates a bare
// mirror over no participant; the program's hands QML an existing mirror (owned by the engine).
#pragma once

#include "core/participant/ParticipantCore.h"
#include "tool/QmlHandle.h"

class ParticipantGui : public QmlHandle<ParticipantCore> {
	Q_OBJECT
	Q_PROPERTY(ParticipantCore *core READ getCoreRaw CONSTANT)
public:
	explicit ParticipantGui(QObject *parent = nullptr);
	explicit ParticipantGui(QSharedPointer<ParticipantCore> core);
	~ParticipantGui() override;
};
