// QML handle of a contact mirror ("FriendGui"). QML's own starts a new contact; the program's
// lists and look-ups hand QML an existing mirror (owned by the engine).
#pragma once

#include "core/contact/FriendCore.h"
#include "tool/QmlHandle.h"

class FriendGui : public QmlHandle<FriendCore> {
	Q_OBJECT
	Q_PROPERTY(FriendCore *core READ getCoreRaw CONSTANT)
	Q_PROPERTY(bool isStored READ getIsStored NOTIFY isStoredChanged)
public:
	explicit FriendGui(QObject *parent = nullptr);
	explicit FriendGui(QSharedPointer<FriendCore> core);
	~FriendGui() override;

	bool getIsStored() const;

signals:
	void isStoredChanged();

private:
	void relayIsStored();
};
