// The QML handle of an LDAP server ("LdapGui"). Made by QML, it stands for a new server whose
// mirror and model the core thread builds before the constructor returns; made from a mirror
// (the server list's rows), it belongs to the QML engine.
#pragma once

#include "LdapCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class LdapGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(LdapCore *core READ getCore CONSTANT)
public:
	explicit LdapGui(QObject *parent = nullptr);
	explicit LdapGui(QSharedPointer<LdapCore> core);
	~LdapGui() override;

	LdapCore *getCore() const;
	QSharedPointer<LdapCore> getSharedCore() const;

private:
	QSharedPointer<LdapCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
