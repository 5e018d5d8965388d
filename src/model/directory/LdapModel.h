// The core-thread model of one LDAP server of the telephony core: a copy of its directory that the
// form edits (one getter and one setter per value), the server's registration (save) and removal.
// A setter given the value already held changes nothing and says nothing; any other value goes to
// the copy and is announced. The directory the core searches, the configuration and the keychain
// change on save() alone; revert() brings the copy back to what was saved. Used only in the core
// thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <kestrova/directory.h>
#include <memory>
#include <string>

Q_DECLARE_METATYPE(kestrova::Ldap::AuthMethod)
Q_DECLARE_METATYPE(kestrova::Ldap::CertVerificationMode)

class LdapModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Over an existing directory, or, without one, over a new unregistered server with its
	// defaults: TLS, a delay of 2000 ms, a time-out of 5 s, at most 50 results, no minimum
	// query length, enabled.
	explicit LdapModel(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory, QObject *parent = nullptr);
	~LdapModel() override;

	bool getEnabled() const;
	void setEnabled(const bool &data);
	QString getServerUrl() const;
	// An address with user information gives its user name to an empty bind DN and its password
	// to that bind DN; the address is kept without it.
	void setServerUrl(const QString &data);
	QString getBindDn() const;
	void setBindDn(const QString &data);
	QString getPassword() const;
	// A password is kept for the server address and bind DN it was stored with (read, or saved):
	// another address or bind DN binds without it, until a new one is given (or the former ones
	// come back). One given since goes with those the server is saved with.
	void setPassword(const QString &data);
	// A password is kept for another server address or bind DN than the current ones.
	bool getPasswordDropped() const;
	kestrova::Ldap::AuthMethod getAuthMethod() const;
	void setAuthMethod(const kestrova::Ldap::AuthMethod &data);
	bool getTls() const;
	void setTls(const bool &data);
	kestrova::Ldap::CertVerificationMode getServerCertificatesVerificationMode() const;
	void setServerCertificatesVerificationMode(const kestrova::Ldap::CertVerificationMode &data);
	QString getBaseObject() const;
	void setBaseObject(const QString &data);
	QString getFilter() const;
	void setFilter(const QString &data);
	int getLimit() const;
	void setLimit(const int &data);
	int getTimeout() const;
	void setTimeout(const int &data);
	int getDelay() const;
	void setDelay(const int &data);
	int getMinCharacters() const;
	void setMinCharacters(const int &data);
	QString getNameAttribute() const;
	void setNameAttribute(const QString &data);
	QString getSipAttribute() const;
	void setSipAttribute(const QString &data);
	QString getSipDomain() const;
	void setSipDomain(const QString &data);
	// True exactly for the core's debug level 1.
	bool getDebug() const;
	void setDebug(const bool &data);

	// Registers the server again from the copy (a fresh directory with its values) in place of the
	// saved one, and drops the contacts cached from LDAP searches.
	void save();
	// The copy takes the saved values again (a new server's defaults before its first save), each
	// change announced; a password given since is dropped.
	void revert();
	// Takes the saved server out of the core; the model keeps its values.
	void remove();

	// The directory the core holds as saved; null before the first save.
	std::shared_ptr<kestrova::RemoteContactDirectory> getDirectory() const;

signals:
	void enabledChanged(bool enabled);
	void serverUrlChanged(QString serverUrl);
	void bindDnChanged(QString bindDn);
	void passwordChanged(QString password);
	void authMethodChanged(kestrova::Ldap::AuthMethod authMethod);
	void tlsChanged(bool tls);
	void
	serverCertificatesVerificationModeChanged(kestrova::Ldap::CertVerificationMode serverCertificatesVerificationMode);
	void baseObjectChanged(QString baseObject);
	void filterChanged(QString filter);
	void limitChanged(int limit);
	void timeoutChanged(int timeout);
	void delayChanged(int delay);
	void minCharactersChanged(int minCharacters);
	void nameAttributeChanged(QString nameAttribute);
	void sipAttributeChanged(QString sipAttribute);
	void sipDomainChanged(QString sipDomain);
	void debugChanged(bool debug);
	void passwordDroppedChanged(bool dropped);
	void saved();
	void removed();

private:
	// The setter rule: nothing when equal, else write and announce the new value.
	template <class T, class Write>
	void update(const T &current, const T &value, Write write, void (LdapModel::*changed)(T)) {
		if (current == value) return;
		write();
		emit(this->*changed)(value);
	}

	// The parameters take the kept password when the address and bind DN are those it was kept
	// for, none otherwise.
	void applyKeptPassword();
	// The core's directory replaced by one made again from these parameters, with the list
	// limits of values: a save, announced by saved().
	void replaceSaved(const std::shared_ptr<kestrova::LdapParams> &parameters,
	                  const kestrova::RemoteContactDirectory &values);
	// An unregistered directory over a copy of that one's values.
	static std::shared_ptr<kestrova::RemoteContactDirectory>
	copyOf(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory);
	// A new server's, with its defaults.
	static std::shared_ptr<kestrova::RemoteContactDirectory> newDirectory();

	// The saved directory (null before the first save), and the copy the setters edit.
	std::shared_ptr<kestrova::RemoteContactDirectory> mDirectory;
	std::shared_ptr<kestrova::RemoteContactDirectory> mDraft;
	std::shared_ptr<kestrova::LdapParams> mParameters;
	// The stored password and the server address and bind DN it was stored with.
	struct KeptPassword {
		QString serverUrl;
		QString bindDn;
		std::string password;
	} mKept;
	// A password was given since it was stored.
	bool mPasswordGiven = false;
	bool mPasswordDropped = false;
	DECLARE_ABSTRACT_OBJECT
};
