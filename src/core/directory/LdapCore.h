// The UI-thread mirror of one LDAP server. Writing a parameter asks the model for it (the model's
// copy, which the core does not search); the value shows only when the model's change comes back.
// save() makes the copy the server's, undo() brings the saved values back. The enabled flag stays
// here until save(), and
// `saved` tells whether the last save went through since it last changed. The bind password is
// never read back from the directory: `password` holds only what the user typed since the last
// save or undo, and a save without one keeps the stored password, as long as the server URL and
// the bind DN are those it was kept for: `passwordDropped` tells that they no longer are, and that
// a save without a new one keeps no password. Made in the core thread (create), used in the UI
// thread.
#pragma once

#include "model/directory/LdapModel.h"
#include "tool/AbstractObject.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

class LdapCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
	Q_PROPERTY(bool saved READ isSaved WRITE setSaved NOTIFY savedChanged)
	Q_PROPERTY(QString serverUrl MEMBER mServerUrl WRITE setServerUrl NOTIFY serverUrlChanged)
	Q_PROPERTY(QString bindDn MEMBER mBindDn WRITE setBindDn NOTIFY bindDnChanged)
	Q_PROPERTY(QString password MEMBER mPassword WRITE setPassword NOTIFY passwordChanged)
	Q_PROPERTY(kestrova::Ldap::AuthMethod authMethod MEMBER mAuthMethod WRITE setAuthMethod NOTIFY authMethodChanged)
	Q_PROPERTY(bool tls MEMBER mTls WRITE setTls NOTIFY tlsChanged)
	Q_PROPERTY(kestrova::Ldap::CertVerificationMode serverCertificatesVerificationMode MEMBER
	               mServerCertificatesVerificationMode WRITE setServerCertificatesVerificationMode NOTIFY
	                   serverCertificatesVerificationModeChanged)
	Q_PROPERTY(QString baseObject MEMBER mBaseObject WRITE setBaseObject NOTIFY baseObjectChanged)
	Q_PROPERTY(QString filter MEMBER mFilter WRITE setFilter NOTIFY filterChanged)
	Q_PROPERTY(int limit MEMBER mLimit WRITE setLimit NOTIFY limitChanged)
	Q_PROPERTY(int timeout MEMBER mTimeout WRITE setTimeout NOTIFY timeoutChanged)
	Q_PROPERTY(int delay MEMBER mDelay WRITE setDelay NOTIFY delayChanged)
	Q_PROPERTY(int minCharacters MEMBER mMinCharacters WRITE setMinCharacters NOTIFY minCharactersChanged)
	Q_PROPERTY(QString nameAttribute MEMBER mNameAttribute WRITE setNameAttribute NOTIFY nameAttributeChanged)
	Q_PROPERTY(QString sipAttribute MEMBER mSipAttribute WRITE setSipAttribute NOTIFY sipAttributeChanged)
	Q_PROPERTY(QString sipDomain MEMBER mSipDomain WRITE setSipDomain NOTIFY sipDomainChanged)
	Q_PROPERTY(bool debug MEMBER mDebug WRITE setDebug NOTIFY debugChanged)
	Q_PROPERTY(bool passwordDropped READ isPasswordDropped NOTIFY passwordDroppedChanged)
public:
	// Core thread: a mirror of that directory, or of a new server when it is null, joined to its
	// model and handed to the application's thread.
	static QSharedPointer<LdapCore> create(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory);
	~LdapCore() override;

	bool isEnabled() const;
	// Held here until save(); a change makes `saved` false.
	void setEnabled(bool value);
	bool isSaved() const;
	void setSaved(bool value);
	bool isPasswordDropped() const;

	QString getServerUrl() const;
	QString getBaseObject() const;
	QString getSipDomain() const;

	// Registers the server with the enabled flag held here; `saved` turns true afterwards.
	Q_INVOKABLE void remove();
	Q_INVOKABLE void save();
	// Brings every value back to the saved server's (the enabled flag too), and forgets a typed
	// password.
	Q_INVOKABLE void undo();
	// A server URL and a search base are all a server needs.
	Q_INVOKABLE bool isValid() const;

signals:
	void setServerUrl(QString data);
	void serverUrlChanged();
	void setBindDn(QString data);
	void bindDnChanged();
	void setPassword(QString data);
	void passwordChanged();
	void setAuthMethod(kestrova::Ldap::AuthMethod data);
	void authMethodChanged();
	void setTls(bool data);
	void tlsChanged();
	void setServerCertificatesVerificationMode(kestrova::Ldap::CertVerificationMode data);
	void serverCertificatesVerificationModeChanged();
	void setBaseObject(QString data);
	void baseObjectChanged();
	void setFilter(QString data);
	void filterChanged();
	void setLimit(int data);
	void limitChanged();
	void setTimeout(int data);
	void timeoutChanged();
	void setDelay(int data);
	void delayChanged();
	void setMinCharacters(int data);
	void minCharactersChanged();
	void setNameAttribute(QString data);
	void nameAttributeChanged();
	void setSipAttribute(QString data);
	void sipAttributeChanged();
	void setSipDomain(QString data);
	void sipDomainChanged();
	void setDebug(bool data);
	void debugChanged();
	void enabledChanged();
	void savedChanged();
	void passwordDroppedChanged();

private:
	using ModelConnection = SafeConnection<LdapCore, LdapModel>;

	explicit LdapCore(const std::shared_ptr<kestrova::RemoteContactDirectory> &directory);
	void setSelf(QSharedPointer<LdapCore> me);
	void forgetPassword();
	// One parameter's round trip: the request goes to the model's setter, the model's change
	// comes back into the field.
	template <class T>
	void bind(void (LdapCore::*request)(T), void (LdapModel::*setter)(const T &), void (LdapModel::*changed)(T),
	          T LdapCore::*field, void (LdapCore::*notify)());

	QString mServerUrl;
	QString mBindDn;
	QString mPassword;
	kestrova::Ldap::AuthMethod mAuthMethod = kestrova::Ldap::AuthMethod::Simple;
	bool mTls = false;
	kestrova::Ldap::CertVerificationMode mServerCertificatesVerificationMode =
	    kestrova::Ldap::CertVerificationMode::Enabled;
	QString mBaseObject;
	QString mFilter;
	int mLimit = 0;
	int mTimeout = 0;
	int mDelay = 0;
	int mMinCharacters = 0;
	QString mNameAttribute;
	QString mSipAttribute;
	QString mSipDomain;
	bool mDebug = false;
	bool mEnabled = false;
	bool mSaved = false;
	bool mPasswordDropped = false;
	std::shared_ptr<LdapModel> mModel;
	QSharedPointer<ModelConnection> mConnection;
	DECLARE_ABSTRACT_OBJECT
};
