<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AbstractSettingsLayout</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>save_settings_accessible_name</source>
        <extracomment>&quot;Save %1 settings&quot;</extracomment>
        <translation>Einstellungen %1 speichern</translation>
    </message>
</context>
<context>
    <name>AbstractSettingsMenu</name>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <extracomment>&quot;Back to previous menu&quot;</extracomment>
        <translation>Zurück zum vorherigen Menü</translation>
    </message>
    <message>
        <source>settings_page_selection_accessible_name</source>
        <extracomment>&quot;Settings page selection&quot;</extracomment>
        <translation>Auswahl der Einstellungsseite</translation>
    </message>
</context>
<context>
    <name>AbstractWindow</name>
    <message>
        <source>fps_counter</source>
        <extracomment>&quot;%1 FPS&quot;</extracomment>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>contact_dialog_pick_phone_number_or_sip_address_title</source>
        <extracomment>&quot;Choose a SIP number or address&quot;</extracomment>
        <translation>Wählen Sie eine Nummer oder SIP-Adresse</translation>
    </message>
</context>
<context>
    <name>AccountCore</name>
    <message>
        <source>drawer_menu_account_connection_status_cleared</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>manage_account_status_cleared_summary</source>
        <translation>Konto deaktiviert. Sie erhalten keine Anrufe und Nachrichten.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_progress</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>manage_account_status_connected_summary</source>
        <translation>Sie sind online und erreichbar.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>manage_account_status_failed_summary</source>
        <translation>Verbindungsfehler. Bitte prüfen Sie Ihre Einstellungen.</translation>
    </message>
    <message>
        <source>drawer_menu_account_connection_status_refreshing</source>
        <translation>Wird aktualisiert…</translation>
    </message>
</context>
<context>
    <name>AccountDeviceList</name>
    <message>
        <source>manage_account_no_device_found_error_message</source>
        <translation>Geräte konnten nicht abgerufen werden: %1</translation>
    </message>
</context>
<context>
    <name>AccountListView</name>
    <message>
        <source>add_an_account</source>
        <extracomment>&quot;Add an account&quot;</extracomment>
        <translation>Konto hinzufügen</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>assistant_account_login_already_connected_error</source>
        <translation>Dieses Konto ist bereits angemeldet</translation>
    </message>
    <message>
        <source>assistant_account_login_proxy_address_error</source>
        <translation>Die Proxy-Adresse konnte nicht erstellt werden. Bitte prüfen Sie den Domainnamen.</translation>
    </message>
    <message>
        <source>assistant_account_login_address_configuration_error</source>
        <translation>Die Adresse `%1` konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>assistant_account_login_registrar_uri_error</source>
        <translation>Die Registrar-URI ist ungültig. Sie muss folgende Form haben: sip:&lt;host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; ist optional)</translation>
    </message>
    <message>
        <source>assistant_account_login_outbound_proxy_uri_error</source>
        <translation>Die URI des ausgehenden Proxys ist ungültig. Sie muss folgende Form haben: sip:&lt;host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; ist optional)</translation>
    </message>
    <message>
        <source>assistant_account_login_params_configuration_error</source>
        <translation>Die Kontoeinstellungen konnten nicht übernommen werden.</translation>
    </message>
    <message>
        <source>assistant_account_add_error</source>
        <translation>Das Konto konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>assistant_account_login_forbidden_error</source>
        <translation>Benutzername und Passwort stimmen nicht überein</translation>
    </message>
    <message>
        <source>assistant_account_login_error</source>
        <translation>Fehler bei der Anmeldung</translation>
    </message>
    <message>
        <source>assistant_register_captcha_not_https_error</source>
        <translation>Die Captcha-Seite des Kontodienstes wird nicht über HTTPS ausgeliefert.</translation>
    </message>
</context>
<context>
    <name>AccountModel</name>
    <message>
        <source>set_mwi_server_address_failed_error_message</source>
        <translation>Die Adresse des Mailbox-Servers konnte nicht aus %1 erstellt werden</translation>
    </message>
    <message>
        <source>set_voicemail_address_failed_error_message</source>
        <translation>Die Mailbox-Adresse konnte nicht aus %1 erstellt werden</translation>
    </message>
    <message>
        <source>set_conference_factory_address_failed_error_message</source>
        <translation>Die Adresse des Unterhaltungsservers konnte nicht aus %1 erstellt werden</translation>
    </message>
    <message>
        <source>set_audio_conference_factory_address_failed_error_message</source>
        <translation>Die Adresse des Besprechungsservers konnte nicht aus %1 erstellt werden</translation>
    </message>
    <message>
        <source>set_server_address_failed_error_message</source>
        <translation>Die Serveradresse konnte nicht aus %1 erstellt werden</translation>
    </message>
    <message>
        <source>set_outbound_proxy_uri_failed_error_message</source>
        <translation>Die URI des ausgehenden Proxys konnte nicht aus der Adresse %1 gesetzt werden. Sie muss folgende Form haben: sip:&lt;host&gt;:&lt;port&gt;;transport=&lt;transport&gt; (:&lt;port&gt; ist optional)</translation>
    </message>
</context>
<context>
    <name>AccountSettingsGeneralLayout</name>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_message</source>
        <extracomment>&quot;Your SIP address has been copied in the clipboard&quot;</extracomment>
        <translation>Ihre SIP-Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>account_settings_sip_address_copied_error_message</source>
        <extracomment>&quot;Error copying your SIP address&quot;</extracomment>
        <translation>Fehler beim Kopieren Ihrer SIP-Adresse</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_title</source>
        <extracomment>&quot;Log out of the account?&quot;</extracomment>
        <translation>Vom Konto abmelden?</translation>
    </message>
    <message>
        <source>manage_account_dialog_remove_account_message</source>
        <extracomment>&quot;If you wish to permanently delete your account, go to: %1&quot;</extracomment>
        <translation>Wenn Sie Ihr Konto endgültig löschen möchten, besuchen Sie: %1</translation>
    </message>
    <message>
        <source>manage_account_details_title</source>
        <extracomment>&quot;Details&quot;</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>manage_account_details_subtitle</source>
        <extracomment>&quot;Edit your account information.&quot;</extracomment>
        <translation>Bearbeiten Sie Ihre Kontodaten.</translation>
    </message>
    <message>
        <source>manage_account_devices_title</source>
        <extracomment>&quot;Your devices&quot;</extracomment>
        <translation>Ihre Geräte</translation>
    </message>
    <message>
        <source>manage_account_devices_subtitle</source>
        <extracomment>&quot;The list of devices connected to your account. You can remove devices you no longer use.&quot;</extracomment>
        <translation>Die Liste der mit Ihrem Konto verbundenen Geräte. Nicht mehr genutzte Geräte können Sie entfernen.</translation>
    </message>
    <message>
        <source>manage_account_add_picture</source>
        <extracomment>&quot;Add an image&quot;</extracomment>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>manage_account_edit_picture</source>
        <extracomment>&quot;Edit image&quot;</extracomment>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>manage_account_remove_picture</source>
        <extracomment>&quot;Delete image&quot;</extracomment>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>sip_address</source>
        <extracomment>&quot;SIP address&quot;</extracomment>
        <translation>SIP-Adresse</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>sip_address_display_name_explaination</source>
        <extracomment>&quot;The name displayed to your contacts during exchanges.&quot;</extracomment>
        <translation>Der Name, den Ihre Kontakte bei der Kommunikation sehen.</translation>
    </message>
    <message>
        <source>manage_account_international_prefix</source>
        <extracomment>&quot;International code*&quot;</extracomment>
        <translation>Internationale Vorwahl*</translation>
    </message>
    <message>
        <source>manage_account_delete</source>
        <extracomment>&quot;Delete my account&quot;</extracomment>
        <translation>Mein Konto löschen</translation>
    </message>
    <message>
        <source>manage_account_delete_message</source>
        <extracomment>&quot;Your account will be removed from this Tovik7 client, but you will remain connected on your other clients&quot;</extracomment>
        <translation>Ihr Konto wird aus diesem Tovik7-Client entfernt, auf Ihren anderen Clients bleiben Sie angemeldet</translation>
    </message>
    <message>
        <source>no_device_message</source>
        <extracomment>&quot;No device fetched&quot;</extracomment>
        <translation>Keine Geräte abgerufen</translation>
    </message>
    <message>
        <source>manage_account_device_remove</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>manage_account_device_remove_confirm_dialog</source>
        <extracomment>&quot;Delete %1?&quot;</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>manage_account_device_last_connection</source>
        <extracomment>&quot;Last login:&quot;</extracomment>
        <translation>Letzte Anmeldung:</translation>
    </message>
    <message>
        <source>device_last_updated_time_no_info</source>
        <extracomment>&quot;No information&quot;</extracomment>
        <translation>Keine Angabe</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>drawer_menu_manage_account</source>
        <extracomment>&quot;My account&quot;</extracomment>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>settings_general_title</source>
        <extracomment>&quot;General&quot;</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <extracomment>&quot;Account settings&quot;</extracomment>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_title</source>
        <extracomment>&quot;Unsaved changes&quot;</extracomment>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>contact_editor_popup_abort_confirmation_message</source>
        <extracomment>&quot;You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?&quot;</extracomment>
        <translation>Sie haben nicht gespeicherte Änderungen. Wenn Sie diese Seite verlassen, gehen sie verloren. Möchten Sie sie vorher speichern?</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_do_not_save</source>
        <extracomment>&quot;Do not save&quot;</extracomment>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>contact_editor_dialog_abort_confirmation_save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AccountSettingsParametersLayout</name>
    <message>
        <source>settings_title</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>settings_account_title</source>
        <extracomment>&quot;Account settings&quot;</extracomment>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>contact_editor_saved_changes_toast</source>
        <extracomment>&quot;Changes saved&quot;</extracomment>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>account_settings_mwi_uri_title</source>
        <extracomment>&quot;Voicemail server URI&quot;</extracomment>
        <translation>URI des Mailbox-Servers</translation>
    </message>
    <message>
        <source>mwi_server_address_tooltip</source>
        <extracomment>&quot;Address of the MWI server that sends SIP notifications to display new voicemail indicators&quot;</extracomment>
        <translation>Adresse des MWI-Servers, der SIP-Benachrichtigungen über neue Sprachnachrichten sendet</translation>
    </message>
    <message>
        <source>account_settings_voicemail_uri_title</source>
        <extracomment>&quot;Voicemail URI&quot;</extracomment>
        <translation>Mailbox-URI</translation>
    </message>
    <message>
        <source>voicemail_address_tooltip</source>
        <extracomment>&quot;SIP address dialed when clicking the voicemail button&quot;</extracomment>
        <translation>SIP-Adresse, die über die Mailbox-Taste gewählt wird</translation>
    </message>
    <message>
        <source>account_settings_registrar_uri_title</source>
        <extracomment>&quot;Registrar URI&quot;</extracomment>
        <translation>Registrar-URI</translation>
    </message>
    <message>
        <source>account_settings_sip_proxy_url_title</source>
        <extracomment>&quot;Outbound SIP Proxy URI&quot;</extracomment>
        <translation>URI des ausgehenden SIP-Proxys</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <extracomment>&quot;If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.&quot;</extracomment>
        <translation>Ist dieses Feld ausgefüllt, wird der ausgehende Proxy automatisch aktiviert. Leer lassen, um ihn abzuschalten.</translation>
    </message>
    <message>
        <source>account_settings_stun_server_url_title</source>
        <extracomment>&quot;STUN server address&quot;</extracomment>
        <translation>Adresse des STUN-Servers</translation>
    </message>
    <message>
        <source>account_settings_enable_ice_title</source>
        <extracomment>&quot;Enable ICE&quot;</extracomment>
        <translation>ICE aktivieren</translation>
    </message>
    <message>
        <source>account_settings_avpf_title</source>
        <extracomment>&quot;AVPF&quot;</extracomment>
        <translation>AVPF</translation>
    </message>
    <message>
        <source>account_settings_bundle_mode_title</source>
        <extracomment>&quot;Bundle mode&quot;</extracomment>
        <translation>Bundle-Modus</translation>
    </message>
    <message>
        <source>account_settings_expire_title</source>
        <extracomment>&quot;Expiration (in seconds)&quot;</extracomment>
        <translation>Ablauf (in Sekunden)</translation>
    </message>
    <message>
        <source>account_settings_conference_factory_uri_title</source>
        <extracomment>&quot;Conference factory URI&quot;</extracomment>
        <translation>URI der Konferenz-Factory</translation>
    </message>
    <message>
        <source>account_settings_audio_video_conference_factory_uri_title</source>
        <extracomment>&quot;Video conference factory uri&quot;</extracomment>
        <translation>URI der Videokonferenz-Factory</translation>
    </message>
    <message>
        <source>account_settings_lime_server_url_title</source>
        <extracomment>&quot;Lime server URL&quot;</extracomment>
        <translation>URL des LIME-Servers</translation>
    </message>
    <message>
        <source>account_settings_ccmp_server_url_title</source>
        <extracomment>&quot;CCMP server URL&quot;</extracomment>
        <translation>URL des CCMP-Servers</translation>
    </message>
</context>
<context>
    <name>AddParticipantsForm</name>
    <message>
        <source>search_bar_search_contacts_placeholder</source>
        <extracomment>&quot;Find contacts&quot;</extracomment>
        <translation>Kontakte suchen</translation>
    </message>
    <message numerus="yes">
        <source>add_participant_selected_count</source>
        <extracomment>&quot;%1 selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 ausgewählter Teilnehmer</numerusform>
            <numerusform>%1 ausgewählte Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <source>remove_participant_accessible_name</source>
        <extracomment>&quot;Remove participant %1&quot;</extracomment>
        <translation>Teilnehmer %1 entfernen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result found…&quot;</extracomment>
        <translation>Kein Ergebnis gefunden…</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <extracomment>&quot;No contact for the moment&quot;</extracomment>
        <translation>Noch keine Kontakte</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsLayout</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_advanced_invalid_url_message</source>
        <extracomment>&quot;Invalid url format&quot;</extracomment>
        <translation>Ungültiges URL-Format</translation>
    </message>
    <message>
        <source>settings_system_title</source>
        <extracomment>&quot;System&quot;</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>settings_remote_provisioning_title</source>
        <extracomment>&quot;Remote provisioning&quot;</extracomment>
        <translation>Fernkonfiguration</translation>
    </message>
    <message>
        <source>settings_security_title</source>
        <extracomment>&quot;Security / Encryption&quot;</extracomment>
        <translation>Sicherheit / Verschlüsselung</translation>
    </message>
    <message>
        <source>settings_advanced_audio_codecs_title</source>
        <extracomment>&quot;Audio codecs&quot;</extracomment>
        <translation>Audio-Codecs</translation>
    </message>
    <message>
        <source>settings_advanced_video_codecs_title</source>
        <extracomment>&quot;Video codecs&quot;</extracomment>
        <translation>Video-Codecs</translation>
    </message>
    <message>
        <source>settings_advanced_auto_start_title</source>
        <extracomment>&quot;Auto start %1&quot;</extracomment>
        <translation>%1 automatisch starten</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <extracomment>&quot;Remote provisioning URL&quot;</extracomment>
        <translation>URL der Fernkonfiguration</translation>
    </message>
    <message>
        <source>settings_advanced_download_apply_remote_provisioning</source>
        <extracomment>&quot;Download and apply&quot;</extracomment>
        <translation>Herunterladen und anwenden</translation>
    </message>
    <message>
        <source>download_apply_remote_provisioning_accessible_name</source>
        <extracomment>&quot;Download and apply remote provisioning&quot;</extracomment>
        <translation>Fernkonfiguration herunterladen und anwenden</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_title</source>
        <extracomment>&quot;Media encryption&quot;</extracomment>
        <translation>Medienverschlüsselung</translation>
    </message>
    <message>
        <source>settings_advanced_media_encryption_mandatory_title</source>
        <extracomment>&quot;Mandatory media encryption&quot;</extracomment>
        <translation>Medienverschlüsselung erzwingen</translation>
    </message>
    <message>
        <source>settings_advanced_hide_fps_title</source>
        <extracomment>&quot;Hide FPS&quot;</extracomment>
        <translation>FPS ausblenden</translation>
    </message>
</context>
<context>
    <name>AllContactListView</name>
    <message>
        <source>car_favorites_contacts_title</source>
        <extracomment>&quot;Favorites&quot;</extracomment>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>generic_address_picker_contacts_list_title</source>
        <extracomment>&quot;Contacts&quot;</extracomment>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>generic_address_picker_suggestions_list_title</source>
        <extracomment>&quot;Suggestions&quot;</extracomment>
        <translation>Vorschläge</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>show_action</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>hide_action</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>mark_all_read_action</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>check_for_update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>quit_action</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>application_description</source>
        <translation>Ein SIP-Videotelefon und Client für Unternehmenskommunikation.</translation>
    </message>
    <message>
        <source>command_line_arg_order</source>
        <translation>Ein Befehl für %1, in Anführungszeichen, wenn er Argumente hat: „show“, „call sip-address=&lt;Adresse&gt;“, „bye“, „accept“, „decline“ oder ein sip:- oder tel:-Link. Läuft %1 bereits, geht der Befehl an diese Instanz.</translation>
    </message>
    <message>
        <source>command_line_option_show_help</source>
        <translation>Diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>command_line_option_show_app_version</source>
        <translation>Version der Anwendung anzeigen</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch_arg</source>
        <translation>URL, Pfad oder Datei</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch</source>
        <translation>Die abzurufende Konfigurationsdatei angeben. Sie wird mit der aktuellen Konfiguration zusammengeführt.</translation>
    </message>
    <message>
        <source>command_line_option_minimized</source>
        <translation>Mit ausgeblendetem Fenster starten: Das Symbol im Infobereich holt es zurück.</translation>
    </message>
    <message>
        <source>command_line_option_log_to_stdout</source>
        <translation>Während der Ausführung Debug-Informationen auf stdout ausgeben</translation>
    </message>
    <message>
        <source>command_line_option_print_app_logs_only</source>
        <translation>Nur die Protokolle der Anwendung ausgeben</translation>
    </message>
    <message>
        <source>command_line_unknown_option_not_shown</source>
        <translation>Unbekannte Option, nicht angezeigt: Sie ist kein Optionsname (%1 Zeichen).</translation>
    </message>
    <message>
        <source>data_folder_in_use</source>
        <translation>Der Datenordner %1 wird von einem anderen Orvelle verwendet, das nicht antwortet: Dieses wird beendet. Beenden Sie zuerst das andere oder starten Sie dieses mit einem anderen Datenordner.</translation>
    </message>
    <message>
        <source>configuration_error_detail</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>info_popup_configuration_failed_message</source>
        <translation>Fernkonfiguration fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>remote_provisioning_dialog</source>
        <translation>Möchten Sie die Fernkonfiguration von dieser Adresse herunterladen und anwenden?</translation>
    </message>
    <message>
        <source>info_popup_version_up_to_date_title</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>info_popup_version_up_to_date_message</source>
        <translation>Auf dem neuesten Stand: Ihre Version ist aktuell</translation>
    </message>
    <message>
        <source>info_popup_new_version_download_label</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>info_popup_new_version_available_title</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>info_popup_new_version_available_message</source>
        <translation>Eine neue Version von Tovik7 (%1) ist verfügbar: %2</translation>
    </message>
    <message>
        <source>info_popup_error_checking_update</source>
        <translation>Bei der Suche nach Updates ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>new_call_alert_accessible_name</source>
        <translation>Neuer Anruf von %1</translation>
    </message>
    <message>
        <source>new_message_alert_accessible_name</source>
        <translation>Neue Nachricht in der Unterhaltung %1</translation>
    </message>
    <message>
        <source>new_chat_room_message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>new_chat_room_messages</source>
        <translation>Neue Nachrichten</translation>
    </message>
    <message>
        <source>new_voice_message</source>
        <translation>Sprachnachricht empfangen</translation>
    </message>
    <message>
        <source>new_file_message</source>
        <translation>Datei empfangen</translation>
    </message>
    <message>
        <source>data_folder_of_ending_program</source>
        <translation>Der Datenordner %1 wird noch von einem Orvelle gehalten, das gerade beendet wird: Dieses wird beendet. Starten Sie Orvelle gleich noch einmal.</translation>
    </message>
    <message>
        <source>command_not_taken</source>
        <translation>Das laufende Orvelle hat von diesem Start nichts angenommen (es wird vielleicht gerade beendet): Starten Sie Orvelle gleich noch einmal.</translation>
    </message>
    <message>
        <source>folder_not_writable</source>
        <translation>Orvelle kann nicht in den Ordner %1 schreiben; was es dort aufbewahrt, wird während der Ausführung nicht gespeichert. Prüfen Sie, ob dieser Ordner und die Ordner darüber beschreibbar sind, und starten Sie Orvelle dann neu.</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>account_settings_dialog_invalid_password_title</source>
        <extracomment>&quot;Authentication required&quot;</extracomment>
        <translation>Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>account_settings_dialog_invalid_password_message</source>
        <extracomment>&quot;Login failed for account %1. You can enter your password again or check your account settings.&quot;</extracomment>
        <translation>Die Anmeldung für das Konto %1 ist fehlgeschlagen. Sie können Ihr Passwort erneut eingeben oder Ihre Kontoeinstellungen prüfen.</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
</context>
<context>
    <name>CallChatPanel</name>
    <message>
        <source>call_chat_unavailable</source>
        <extracomment>&quot;No conversation is open for this call.&quot;</extracomment>
        <translation>Für diesen Anruf ist keine Unterhaltung geöffnet.</translation>
    </message>
    <message>
        <source>call_chat_waiting_for_connection</source>
        <extracomment>&quot;The conversation opens once the call is connected.&quot;</extracomment>
        <translation>Die Unterhaltung öffnet sich, sobald der Anruf verbunden ist.</translation>
    </message>
    <message>
        <source>call_chat_read_only</source>
        <extracomment>&quot;This conversation cannot take new messages.&quot;</extracomment>
        <translation>Diese Unterhaltung kann keine neuen Nachrichten aufnehmen.</translation>
    </message>
    <message>
        <source>call_chat_first_message_hint</source>
        <extracomment>&quot;No message yet: write the first one below.&quot;</extracomment>
        <translation>Noch keine Nachricht: Schreiben Sie unten die erste.</translation>
    </message>
</context>
<context>
    <name>CallControlBar</name>
    <message>
        <source>call_action_accept_call</source>
        <extracomment>&quot;Accept the call&quot;</extracomment>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>call_action_end_call</source>
        <extracomment>&quot;End call&quot;</extracomment>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>call_action_resume_call</source>
        <extracomment>&quot;Resume call&quot;</extracomment>
        <translation>Anruf fortsetzen</translation>
    </message>
    <message>
        <source>call_action_pause_call</source>
        <extracomment>&quot;Pause call&quot;</extracomment>
        <translation>Anruf halten</translation>
    </message>
    <message>
        <source>call_action_transfer_call</source>
        <extracomment>&quot;Transfer call&quot;</extracomment>
        <translation>Anruf weiterleiten</translation>
    </message>
    <message>
        <source>call_action_start_new_call_hint</source>
        <extracomment>&quot;Start new call&quot;</extracomment>
        <translation>Neuen Anruf starten</translation>
    </message>
    <message>
        <source>call_display_call_list_hint</source>
        <extracomment>&quot;View call list&quot;</extracomment>
        <translation>Anrufliste anzeigen</translation>
    </message>
    <message>
        <source>call_deactivate_video_hint</source>
        <extracomment>&quot;Turn off video&quot;</extracomment>
        <translation>Video ausschalten</translation>
    </message>
    <message>
        <source>call_activate_video_hint</source>
        <extracomment>&quot;Enable video&quot;</extracomment>
        <translation>Video einschalten</translation>
    </message>
    <message>
        <source>call_activate_microphone</source>
        <extracomment>&quot;Activate microphone&quot;</extracomment>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>call_deactivate_microphone</source>
        <extracomment>&quot;Mute microphone&quot;</extracomment>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>call_share_screen_hint</source>
        <extracomment>&quot;Share screen…&quot;</extracomment>
        <translation>Bildschirm teilen…</translation>
    </message>
    <message>
        <source>call_open_chat_hint</source>
        <extracomment>&quot;Open conversation…&quot;</extracomment>
        <translation>Unterhaltung öffnen…</translation>
    </message>
    <message>
        <source>call_manage_participants_hint</source>
        <extracomment>&quot;Manage participants&quot;</extracomment>
        <translation>Teilnehmer verwalten</translation>
    </message>
    <message>
        <source>call_more_options_hint</source>
        <extracomment>&quot;More options…&quot;</extracomment>
        <translation>Weitere Optionen…</translation>
    </message>
    <message>
        <source>call_action_change_conference_layout</source>
        <extracomment>&quot;Change layout&quot;</extracomment>
        <translation>Layout ändern</translation>
    </message>
    <message>
        <source>call_action_full_screen</source>
        <extracomment>&quot;Full screen mode&quot;</extracomment>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <extracomment>&quot;Dialer&quot;</extracomment>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>call_action_stop_recording</source>
        <extracomment>&quot;End recording&quot;</extracomment>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>call_action_record</source>
        <extracomment>&quot;Record call&quot;</extracomment>
        <translation>Anruf aufnehmen</translation>
    </message>
    <message>
        <source>call_activate_speaker_hint</source>
        <extracomment>&quot;Activate speaker&quot;</extracomment>
        <translation>Lautsprecher einschalten</translation>
    </message>
    <message>
        <source>call_deactivate_speaker_hint</source>
        <extracomment>&quot;Mute speaker&quot;</extracomment>
        <translation>Lautsprecher stummschalten</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>call_waiting_calls_badge</source>
        <extracomment>&quot;Waiting calls&quot;</extracomment>
        <translation>Wartende Anrufe</translation>
    </message>
</context>
<context>
    <name>CallCore</name>
    <message>
        <source>media_encryption_none</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_zrtp</source>
        <translation>ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post-Quanten-ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>call_record_end_message</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>call_record_saved_in_file_message</source>
        <translation>Die Aufnahme wurde in folgender Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>call_stats_codec_label</source>
        <translation>Codec: %1 / %2 kHz</translation>
    </message>
    <message>
        <source>call_stats_bandwidth_label</source>
        <translation>Bandbreite: %1 %2 kbit/s %3 %4 kbit/s</translation>
    </message>
    <message>
        <source>call_stats_loss_rate_label</source>
        <translation>Verlustrate: %1 % %2 %</translation>
    </message>
    <message>
        <source>call_stats_jitter_buffer_label</source>
        <translation>Jitter-Puffer: %1 ms</translation>
    </message>
    <message>
        <source>call_stats_resolution_label</source>
        <translation>Videoauflösung: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>call_stats_fps_label</source>
        <translation>FPS: %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>CallForwardSettingsLayout</name>
    <message>
        <source>settings_call_forward_address_cannot_be_empty</source>
        <extracomment>&quot;A number or SIP address is mandatory&quot;</extracomment>
        <translation>Eine Nummer oder SIP-Adresse ist erforderlich</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_title</source>
        <extracomment>&quot;Forward calls&quot;</extracomment>
        <translation>Anrufe weiterleiten</translation>
    </message>
    <message>
        <source>settings_call_forward_activate_subtitle</source>
        <extracomment>&quot;Forward calls to voicemail or a Number / SIP Address / number&quot;</extracomment>
        <translation>Anrufe an die Mailbox oder eine Nummer / SIP-Adresse weiterleiten</translation>
    </message>
    <message>
        <source>settings_call_forward_destination_choose</source>
        <extracomment>&quot;Forward calls to:&quot;</extracomment>
        <translation>Anrufe weiterleiten an:</translation>
    </message>
    <message>
        <source>settings_call_forward_to_voicemail</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>settings_call_forward_to_sipaddress</source>
        <extracomment>&quot;Number / SIP Address&quot;</extracomment>
        <translation>Nummer / SIP-Adresse</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_title</source>
        <extracomment>&quot;Number / SIP Address:&quot;</extracomment>
        <translation>Nummer / SIP-Adresse:</translation>
    </message>
    <message>
        <source>settings_call_forward_sipaddress_placeholder</source>
        <extracomment>&quot;John.doe&quot;</extracomment>
        <translation>Max.mustermann</translation>
    </message>
</context>
<context>
    <name>CallHeader</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>call_dir</source>
        <extracomment>&quot;%1 call&quot;</extracomment>
        <translation>%1 Anruf</translation>
    </message>
    <message>
        <source>call_ended</source>
        <extracomment>&quot;Call ended&quot;</extracomment>
        <translation>Anruf beendet</translation>
    </message>
    <message>
        <source>conference_paused</source>
        <extracomment>&quot;Meeting paused&quot;</extracomment>
        <translation>Besprechung angehalten</translation>
    </message>
    <message>
        <source>call_paused_by_remote</source>
        <extracomment>&quot;Call paused by remote&quot;</extracomment>
        <translation>Anruf vom Gesprächspartner gehalten</translation>
    </message>
    <message>
        <source>call_paused</source>
        <extracomment>&quot;Call paused&quot;</extracomment>
        <translation>Anruf gehalten</translation>
    </message>
    <message>
        <source>open_statistic_panel_accessible_name</source>
        <extracomment>&quot;Open statistic panel&quot;</extracomment>
        <translation>Statistikbereich öffnen</translation>
    </message>
    <message>
        <source>conference_user_is_sharing_screen</source>
        <extracomment>&quot;You are sharing your screen&quot;</extracomment>
        <translation>Sie teilen Ihren Bildschirm</translation>
    </message>
    <message>
        <source>conference_user_is_recording</source>
        <extracomment>&quot;You are recording the meeting&quot;</extracomment>
        <translation>Sie zeichnen die Besprechung auf</translation>
    </message>
    <message>
        <source>call_user_is_recording</source>
        <extracomment>&quot;You are recording the call&quot;</extracomment>
        <translation>Sie zeichnen den Anruf auf</translation>
    </message>
    <message>
        <source>conference_remote_is_recording</source>
        <extracomment>&quot;Someone is recording the meeting&quot;</extracomment>
        <translation>Jemand zeichnet die Besprechung auf</translation>
    </message>
    <message>
        <source>call_remote_recording</source>
        <extracomment>&quot;%1 records the call&quot;</extracomment>
        <translation>%1 zeichnet den Anruf auf</translation>
    </message>
    <message>
        <source>call_stop_screen_sharing</source>
        <extracomment>&quot;Stop&quot;</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>call_stop_recording</source>
        <extracomment>&quot;Stop recording&quot;</extracomment>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>stop_screen_sharing_accessible_name</source>
        <extracomment>&quot;Stop screen sharing&quot;</extracomment>
        <translation>Bildschirmfreigabe beenden</translation>
    </message>
    <message>
        <source>stop_recording_accessible_name</source>
        <extracomment>&quot;Stop recording&quot;</extracomment>
        <translation>Aufzeichnung beenden</translation>
    </message>
</context>
<context>
    <name>CallHistoryLayout</name>
    <message>
        <source>meeting_info_join_title</source>
        <extracomment>&quot;Join meeting&quot;</extracomment>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>contact_conversation_action</source>
        <extracomment>&quot;Conversation&quot;</extracomment>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <extracomment>&quot;Call&quot;</extracomment>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <extracomment>&quot;Video call&quot;</extracomment>
        <translation>Videoanruf</translation>
    </message>
</context>
<context>
    <name>CallHistoryListView</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>call_history_entry_accessible_name</source>
        <extracomment>&quot;%1 - %2 - %3 - right arrow for call-back button&quot;</extracomment>
        <translation>%1 - %2 - %3 - Pfeil nach rechts für die Rückruftaste</translation>
    </message>
    <message>
        <source>notification_missed_call_title</source>
        <extracomment>&quot;Missed call&quot;</extracomment>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <extracomment>&quot;Outgoing call&quot;</extracomment>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>call_name_accessible_button</source>
        <extracomment>&quot;Call %1&quot;</extracomment>
        <translation>%1 anrufen</translation>
    </message>
</context>
<context>
    <name>CallLayout</name>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <extracomment>&quot;The meeting link has been copied to the clipboard&quot;</extracomment>
        <translation>Der Link zur Besprechung wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copy_failed</source>
        <extracomment>&quot;The meeting link could not be copied to the clipboard&quot;</extracomment>
        <translation>Der Link zur Besprechung konnte nicht in die Zwischenablage kopiert werden</translation>
    </message>
    <message>
        <source>meeting_event_conference_destroyed</source>
        <extracomment>&quot;You have left the meeting&quot;</extracomment>
        <translation>Sie haben die Besprechung verlassen</translation>
    </message>
    <message>
        <source>call_ended_by_user</source>
        <extracomment>&quot;You have ended the call&quot;</extracomment>
        <translation>Sie haben den Anruf beendet</translation>
    </message>
    <message>
        <source>call_ended_by_remote</source>
        <extracomment>&quot;Your caller has ended the call&quot;</extracomment>
        <translation>Ihr Gesprächspartner hat den Anruf beendet</translation>
    </message>
    <message>
        <source>conference_call_empty</source>
        <extracomment>&quot;Waiting for other participants…&quot;</extracomment>
        <translation>Warten auf weitere Teilnehmer…</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <extracomment>&quot;Share link&quot;</extracomment>
        <translation>Link teilen</translation>
    </message>
</context>
<context>
    <name>CallList</name>
    <message>
        <source>remote_group_call</source>
        <translation>Entfernter Gruppenanruf</translation>
    </message>
    <message>
        <source>local_group_call</source>
        <translation>Lokaler Gruppenanruf</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_merge_calls_failed_message</source>
        <translation>Die Anrufe konnten nicht zusammengeführt werden</translation>
    </message>
</context>
<context>
    <name>CallListPanel</name>
    <message>
        <source>Merger tous les appels</source>
        <extracomment>&quot;Merge all calls&quot;</extracomment>
        <translation>Alle Anrufe zusammenführen</translation>
    </message>
</context>
<context>
    <name>CallListView</name>
    <message>
        <source>meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>paused_call_or_meeting</source>
        <translation>%1 gehalten</translation>
    </message>
    <message>
        <source>ongoing_call_or_meeting</source>
        <translation>%1 läuft</translation>
    </message>
    <message>
        <source>transfer_call_name_accessible_name</source>
        <translation>Anruf %1 weiterleiten</translation>
    </message>
    <message>
        <source>resume_call_name_accessible_name</source>
        <translation>Anruf %1 fortsetzen</translation>
    </message>
    <message>
        <source>pause_call_name_accessible_name</source>
        <translation>Anruf %1 halten</translation>
    </message>
    <message>
        <source>end_call_name_accessible_name</source>
        <translation>Anruf %1 beenden</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>accept_call_name_accessible_name</source>
        <extracomment>&quot;Accept %1 call&quot;</extracomment>
        <translation>Anruf %1 annehmen</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>call_error_no_response_toast</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>call_error_forbidden_resource_toast</source>
        <translation>403: Zugriff verweigert</translation>
    </message>
    <message>
        <source>call_error_user_declined_toast</source>
        <translation>Der Teilnehmer hat den Anruf abgelehnt</translation>
    </message>
    <message>
        <source>call_error_user_not_found_toast</source>
        <translation>Teilnehmer nicht gefunden</translation>
    </message>
    <message>
        <source>call_error_not_answered_toast</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>call_error_user_busy_toast</source>
        <translation>Der Teilnehmer ist besetzt</translation>
    </message>
    <message>
        <source>call_error_io_error_toast</source>
        <translation>Dienst nicht verfügbar oder Netzwerkfehler</translation>
    </message>
    <message>
        <source>call_error_do_not_disturb_toast</source>
        <translation>Der Teilnehmer möchte nicht gestört werden</translation>
    </message>
    <message>
        <source>call_error_incompatible_media_params_toast</source>
        <translation>Der Teilnehmer kann Ihren Anruf nicht annehmen</translation>
    </message>
    <message>
        <source>call_error_temporarily_unavailable_toast</source>
        <translation>Vorübergehend nicht erreichbar</translation>
    </message>
    <message>
        <source>call_error_server_timeout_toast</source>
        <translation>Zeitüberschreitung des Servers</translation>
    </message>
</context>
<context>
    <name>CallPage</name>
    <message>
        <source>history_call_start_title</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>Neuer Anruf</translation>
    </message>
    <message>
        <source>call_history_empty_title</source>
        <extracomment>&quot;Empty call history&quot;</extracomment>
        <translation>Leere Anrufliste</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_title</source>
        <extracomment>&quot;Delete call history ?&quot;</extracomment>
        <translation>Anrufliste löschen?</translation>
    </message>
    <message>
        <source>history_dialog_delete_all_call_logs_message</source>
        <extracomment>&quot;Call history will be permanently deleted.&quot;</extracomment>
        <translation>Die Anrufliste wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_title</source>
        <extracomment>&quot;Delete call history ?&quot;</extracomment>
        <translation>Anrufliste löschen?</translation>
    </message>
    <message>
        <source>history_dialog_delete_call_logs_message</source>
        <extracomment>&quot;Call history with this user will be permanently deleted.&quot;</extracomment>
        <translation>Die Anrufliste mit diesem Teilnehmer wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>call_history_call_list_title</source>
        <extracomment>&quot;Calls&quot;</extracomment>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>call_history_list_options_accessible_name</source>
        <extracomment>&quot;Call history options&quot;</extracomment>
        <translation>Optionen der Anrufliste</translation>
    </message>
    <message>
        <source>menu_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>create_new_call_accessible_name</source>
        <extracomment>&quot;Create new call&quot;</extracomment>
        <translation>Neuen Anruf starten</translation>
    </message>
    <message>
        <source>call_search_in_history</source>
        <extracomment>&quot;Find call&quot;</extracomment>
        <translation>Anruf suchen</translation>
    </message>
    <message>
        <source>call_forward_to_address_info</source>
        <extracomment>&quot;Forward calls to: &quot;</extracomment>
        <translation>Anrufe weiterleiten an: </translation>
    </message>
    <message>
        <source>call_forward_to_address_info_voicemail</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result found…&quot;</extracomment>
        <translation>Kein Ergebnis gefunden…</translation>
    </message>
    <message>
        <source>history_list_empty_history</source>
        <extracomment>&quot;No call in history&quot;</extracomment>
        <translation>Keine Anrufe im Verlauf</translation>
    </message>
    <message>
        <source>return_to_call_history_accessible_name</source>
        <extracomment>&quot;Return to call history&quot;</extracomment>
        <translation>Zurück zur Anrufliste</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>Neuer Anruf</translation>
    </message>
    <message>
        <source>call_start_group_call_title</source>
        <extracomment>&quot;Group call&quot;</extracomment>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>call_action_start_group_call</source>
        <extracomment>&quot;Start&quot;</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>group_call_error_must_have_name</source>
        <extracomment>&quot;A name must be provided for the call&quot;</extracomment>
        <translation>Für den Anruf muss ein Name angegeben werden</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <extracomment>&quot;You are not connected&quot;</extracomment>
        <translation>Sie sind nicht verbunden</translation>
    </message>
    <message>
        <source>call_history_options_accessible_name</source>
        <extracomment>&quot;Call history options&quot;</extracomment>
        <translation>Optionen der Anrufliste</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Kontakt anzeigen</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <extracomment>&quot;Add to contacts&quot;</extracomment>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>menu_copy_sip_address</source>
        <extracomment>&quot;Copy SIP address&quot;</extracomment>
        <translation>SIP-Adresse kopieren</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_toast</source>
        <extracomment>&quot;SIP address copied&quot;</extracomment>
        <translation>SIP-Adresse kopiert</translation>
    </message>
    <message>
        <source>sip_address_copied_to_clipboard_message</source>
        <extracomment>&quot;The address has been copied to the clipboard&quot;</extracomment>
        <translation>Die Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>sip_address_copy_to_clipboard_error</source>
        <extracomment>&quot;Error copying address&quot;</extracomment>
        <translation>Fehler beim Kopieren der Adresse</translation>
    </message>
    <message>
        <source>notification_missed_call_title</source>
        <extracomment>&quot;Missed call&quot;</extracomment>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <source>call_outgoing</source>
        <extracomment>&quot;Outgoing call&quot;</extracomment>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Eingehender Anruf</translation>
    </message>
</context>
<context>
    <name>CallSecurityIndicator</name>
    <message>
        <source>conference_end_to_end_encrypted</source>
        <extracomment>&quot;End to end encrypted meeting&quot;</extracomment>
        <translation>Ende-zu-Ende-verschlüsselte Besprechung</translation>
    </message>
    <message>
        <source>conference_srtp_point_to_point_encrypted</source>
        <extracomment>&quot;Point to point encrypted meeting&quot;</extracomment>
        <translation>Punkt-zu-Punkt-verschlüsselte Besprechung</translation>
    </message>
    <message>
        <source>call_srtp_point_to_point_encrypted</source>
        <extracomment>&quot;Point-to-point encrypted call&quot;</extracomment>
        <translation>Punkt-zu-Punkt-verschlüsselter Anruf</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_required</source>
        <extracomment>&quot;Validation required&quot;</extracomment>
        <translation>Überprüfung erforderlich</translation>
    </message>
    <message>
        <source>call_zrtp_end_to_end_encrypted</source>
        <extracomment>&quot;End-to-end encrypted call&quot;</extracomment>
        <translation>Ende-zu-Ende-verschlüsselter Anruf</translation>
    </message>
    <message>
        <source>call_waiting_for_encryption_info</source>
        <extracomment>&quot;Waiting for encryption&quot;</extracomment>
        <translation>Warten auf Verschlüsselung</translation>
    </message>
</context>
<context>
    <name>CallSettingsLayout</name>
    <message>
        <source>settings_call_devices_title</source>
        <extracomment>&quot;Devices&quot;</extracomment>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>settings_call_devices_subtitle</source>
        <extracomment>&quot;You can change the audio output devices, microphone, and camera.&quot;</extracomment>
        <translation>Hier können Sie Audioausgabegeräte, Mikrofon und Kamera ändern.</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_title</source>
        <extracomment>&quot;Echo canceller&quot;</extracomment>
        <translation>Echounterdrückung</translation>
    </message>
    <message>
        <source>settings_calls_echo_canceller_subtitle</source>
        <extracomment>&quot;Prevents echo from being heard by your correspondent&quot;</extracomment>
        <translation>Verhindert, dass Ihr Gesprächspartner ein Echo hört</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_title</source>
        <extracomment>&quot;Noise suppression&quot;</extracomment>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>settings_calls_noise_suppressor_subtitle</source>
        <extracomment>&quot;Cleans up unwanted background noise&quot;</extracomment>
        <translation>Entfernt störende Hintergrundgeräusche</translation>
    </message>
    <message>
        <source>settings_calls_auto_record_title</source>
        <extracomment>&quot;Enable automatic call recording&quot;</extracomment>
        <translation>Anrufe automatisch aufzeichnen</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_title</source>
        <extracomment>&quot;Automatically answer incoming calls&quot;</extracomment>
        <translation>Eingehende Anrufe automatisch annehmen</translation>
    </message>
    <message>
        <source>settings_calls_auto_answer_subtitle</source>
        <extracomment>&quot;Incoming calls will be answered automatically&quot;</extracomment>
        <translation>Eingehende Anrufe werden automatisch angenommen</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_title</source>
        <extracomment>&quot;Keep the call view in background&quot;</extracomment>
        <translation>Anruffenster im Hintergrund lassen</translation>
    </message>
    <message>
        <source>settings_calls_call_view_in_background_subtitle</source>
        <extracomment>&quot;The call window will not be brought to the foreground&quot;</extracomment>
        <translation>Das Anruffenster wird nicht in den Vordergrund geholt</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_title</source>
        <extracomment>&quot;Tones&quot;</extracomment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>settings_call_enable_tones_subtitle</source>
        <extracomment>&quot;Enable tones&quot;</extracomment>
        <translation>Töne aktivieren</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title</source>
        <extracomment>&quot;Command Line to run upon incoming call&quot;</extracomment>
        <translation>Bei eingehendem Anruf auszuführende Befehlszeile</translation>
    </message>
    <message>
        <source>settings_calls_command_line_title_place_holder</source>
        <extracomment>&quot;command &quot;https://example.org/incoming?phone=$1&amp;displayName=$2&quot;&quot;</extracomment>
        <translation>befehl &quot;https://example.org/incoming?phone=$1&amp;displayName=$2&quot;</translation>
    </message>
    <message>
        <source>settings_calls_command_line_error_program_placeholder</source>
        <extracomment>&quot;The program (first word) cannot contain $1 or $2: a caller would choose what runs&quot;</extracomment>
        <translation>Das Programm (erstes Wort) darf weder $1 noch $2 enthalten: Ein Anrufer würde bestimmen, was ausgeführt wird</translation>
    </message>
    <message>
        <source>settings_calls_command_line_error_launch_placeholder</source>
        <extracomment>&quot;$1 and $2 cannot stand where they would choose what runs: in the words of env, sudo and the like, in a shell&apos;s options, or where a shell&apos;s script starts a command or writes a file&quot;</extracomment>
        <translation>$1 und $2 dürfen nicht dort stehen, wo sie bestimmen würden, was ausgeführt wird: in den Wörtern von env, sudo und ähnlichen, in den Optionen einer Shell oder dort, wo das Skript einer Shell einen Befehl startet oder in eine Datei schreibt</translation>
    </message>
</context>
<context>
    <name>CallSettingsPanel</name>
    <message>
        <source>close_name_panel_accessible_button</source>
        <extracomment>&quot;Close %1 panel&quot;</extracomment>
        <translation>Bereich %1 schließen</translation>
    </message>
</context>
<context>
    <name>CallSidePanel</name>
    <message>
        <source>call_transfer_current_call_title</source>
        <extracomment>&quot;Transfer %1 to…&quot;</extracomment>
        <translation>%1 weiterleiten an…</translation>
    </message>
    <message>
        <source>call_action_start_new_call</source>
        <extracomment>&quot;New call&quot;</extracomment>
        <translation>Neuer Anruf</translation>
    </message>
    <message>
        <source>call_action_show_dialer</source>
        <extracomment>&quot;Dialer&quot;</extracomment>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <source>call_action_change_layout</source>
        <extracomment>&quot;Change layout&quot;</extracomment>
        <translation>Layout ändern</translation>
    </message>
    <message>
        <source>call_action_go_to_calls_list</source>
        <extracomment>&quot;Call list&quot;</extracomment>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>call_action_go_to_settings</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>conference_action_screen_sharing</source>
        <extracomment>&quot;Share your screen&quot;</extracomment>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <source>call_encryption_title</source>
        <extracomment>&quot;Encryption&quot;</extracomment>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>call_stats_title</source>
        <extracomment>&quot;Statistics&quot;</extracomment>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>add</source>
        <extracomment>&quot;Add&quot;</extracomment>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>CallStatistics</name>
    <message>
        <source>call_stats_audio_title</source>
        <extracomment>&quot;Audio&quot;</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>call_stats_video_title</source>
        <extracomment>&quot;Video&quot;</extracomment>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>CallTransferPanel</name>
    <message>
        <source>call_transfer_confirm_dialog_tittle</source>
        <extracomment>&quot;Confirm transfer&quot;</extracomment>
        <translation>Weiterleitung bestätigen</translation>
    </message>
    <message>
        <source>call_transfer_confirm_dialog_message</source>
        <extracomment>&quot;You are going to transfer %1 to %2.&quot;</extracomment>
        <translation>Sie sind dabei, %1 an %2 weiterzuleiten.</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>conference_error_empty_uri</source>
        <extracomment>&quot;Meeting could not start due to URI error.&quot;</extracomment>
        <translation>Die Besprechung konnte wegen eines URI-Fehlers nicht beginnen.</translation>
    </message>
    <message>
        <source>call_transfer_in_progress_toast</source>
        <extracomment>&quot;Transfer in progress, please wait&quot;</extracomment>
        <translation>Weiterleitung läuft, bitte warten</translation>
    </message>
    <message>
        <source>call_transfer_failed_toast</source>
        <extracomment>&quot;Transfer failed&quot;</extracomment>
        <translation>Weiterleitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>call_close_window_dialog_title</source>
        <extracomment>&quot;End all current calls ?&quot;</extracomment>
        <translation>Alle laufenden Anrufe beenden?</translation>
    </message>
    <message>
        <source>call_close_window_dialog_message</source>
        <extracomment>&quot;The window is about to be closed. This will end all current calls.&quot;</extracomment>
        <translation>Das Fenster wird geschlossen. Dadurch werden alle laufenden Anrufe beendet.</translation>
    </message>
    <message>
        <source>call_quit_dialog_message</source>
        <extracomment>&quot;Orvelle is about to quit. This will end all current calls.&quot;</extracomment>
        <translation>Orvelle wird beendet. Dadurch werden alle laufenden Anrufe beendet.</translation>
    </message>
    <message>
        <source>copied</source>
        <extracomment>&quot;Copied&quot;</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copied_to_clipboard</source>
        <extracomment>&quot;Meeting link has been copied to the clipboard&quot;</extracomment>
        <translation>Der Besprechungslink wurde in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>information_popup_meeting_address_copy_failed</source>
        <extracomment>&quot;The meeting link could not be copied to the clipboard&quot;</extracomment>
        <translation>Der Besprechungslink konnte nicht in die Zwischenablage kopiert werden</translation>
    </message>
</context>
<context>
    <name>CarddavModel</name>
    <message>
        <source>settings_contacts_carddav_credentials_elsewhere_error</source>
        <extracomment>&quot;Another address book, %1, keeps a password for this user name and realm on another server, and a password goes only to the server it was typed for. Save this one with another user name, or remove %1 first.&quot;</extracomment>
        <translation>Ein anderes Adressbuch, %1, bewahrt für diesen Benutzernamen und diesen Bereich ein Passwort auf einem anderen Server auf, und ein Passwort geht nur an den Server, für den es eingegeben wurde. Speichern Sie dieses mit einem anderen Benutzernamen oder entfernen Sie zuerst %1.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_moved_message</source>
        <extracomment>&quot;The server moved this address book to %1, another server. Check that this is its new address, and enter it if you trust it.&quot;</extracomment>
        <translation>Der Server hat dieses Adressbuch nach %1 verschoben, auf einen anderen Server. Prüfen Sie, ob dies seine neue Adresse ist, und geben Sie sie ein, wenn Sie ihr vertrauen.</translation>
    </message>
</context>
<context>
    <name>CarddavSettingsLayout</name>
    <message>
        <source>settings_contacts_delete_carddav_server_title</source>
        <extracomment>&quot;Delete CardDAV address book?&quot;</extracomment>
        <translation>CardDAV-Adressbuch löschen?</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <extracomment>&quot;CardDAV address book&quot;</extracomment>
        <translation>CardDAV-Adressbuch</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <extracomment>&quot;Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.&quot;</extracomment>
        <translation>Fügen Sie ein CardDAV-Adressbuch hinzu, um Ihre Tovik7-Kontakte mit einem anderen Adressbuch abzugleichen.</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_invalid_error</source>
        <extracomment>&quot;Check that all information has been entered.&quot;</extracomment>
        <translation>Prüfen Sie, ob alle Angaben ausgefüllt sind.</translation>
    </message>
    <message>
        <source>information_popup_synchronization_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_synchronization_success_message</source>
        <extracomment>&quot;The CardDAV address book is synchronized.&quot;</extracomment>
        <translation>Das CardDAV-Adressbuch ist abgeglichen.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_popup_synchronization_error_message</source>
        <extracomment>&quot;Synchronization error : %1&quot;</extracomment>
        <translation>Fehler beim Abgleich: %1</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_server_url_title</source>
        <extracomment>&quot;Server URL&quot;</extracomment>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_realm_title</source>
        <extracomment>&quot;Authentication realm&quot;</extracomment>
        <translation>Authentifizierungsbereich</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_use_as_default_title</source>
        <extracomment>&quot;Store newly created contacts here&quot;</extracomment>
        <translation>Neue Kontakte hier speichern</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_password_dropped</source>
        <extracomment>&quot;A password kept for this address book is not used for another server URL or user name: type it again, or the address book is saved without one.&quot;</extracomment>
        <translation>Ein für dieses Adressbuch gespeichertes Passwort gilt nicht für eine andere Server-URL oder einen anderen Benutzernamen: Geben Sie es erneut ein, sonst wird das Adressbuch ohne Passwort gespeichert.</translation>
    </message>
</context>
<context>
    <name>ChangeLayoutForm</name>
    <message>
        <source>conference_layout_grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Aktiver Sprecher</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Nur Audio</translation>
    </message>
</context>
<context>
    <name>ChatAudioContent</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ChatCore</name>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>info_toast_deleted_message_history</source>
        <translation>Der Nachrichtenverlauf wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>ChatDroppableTextArea</name>
    <message>
        <source>chat_view_send_area_placeholder_text</source>
        <extracomment>&quot;Say something…&quot;</extracomment>
        <translation>Schreiben Sie etwas…</translation>
    </message>
</context>
<context>
    <name>ChatListView</name>
    <message>
        <source>focused_chat_accessible_label</source>
        <extracomment>&quot;%1 chat %2&quot;</extracomment>
        <translation>Unterhaltung %1 %2</translation>
    </message>
    <message>
        <source>unread_messages_accessible_label</source>
        <extracomment>&quot;: %1 unread messages&quot;</extracomment>
        <translation>: %1 ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <extracomment>&quot;%1 is writing…&quot;</extracomment>
        <translation>%1 schreibt…</translation>
    </message>
    <message>
        <source>chat_message_draft_sending_text</source>
        <extracomment>&quot;Draft : %1&quot;</extracomment>
        <translation>Entwurf: %1</translation>
    </message>
    <message>
        <source>chat</source>
        <extracomment>&quot;%1 chat&quot;</extracomment>
        <translation>Unterhaltung %1</translation>
    </message>
    <message>
        <source>chat_room_unmute</source>
        <extracomment>&quot;Unmute&quot;</extracomment>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>chat_room_mute</source>
        <extracomment>&quot;Mute&quot;</extracomment>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>chat_room_mark_as_read</source>
        <extracomment>&quot;Mark as read&quot;</extracomment>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>chat_room_leave</source>
        <extracomment>&quot;Leave&quot;</extracomment>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_title</source>
        <extracomment>&quot;Leave the conversation ?&quot;</extracomment>
        <translation>Unterhaltung verlassen?</translation>
    </message>
    <message>
        <source>chat_list_leave_chat_popup_message</source>
        <extracomment>&quot;You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?&quot;</extracomment>
        <translation>Sie können in dieser Unterhaltung keine Nachrichten mehr senden oder empfangen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>chat_room_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_title</source>
        <extracomment>&quot;Delete the conversation ?&quot;</extracomment>
        <translation>Unterhaltung löschen?</translation>
    </message>
    <message>
        <source>chat_list_delete_chat_popup_message</source>
        <extracomment>&quot;This conversation and all its messages will be deleted. Do You want to continue ?&quot;</extracomment>
        <translation>Diese Unterhaltung und alle ihre Nachrichten werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>ChatMessage</name>
    <message>
        <source>chat_message_copied_to_clipboard_title</source>
        <extracomment>&quot;Copied&quot; / &quot;in clipboard&quot;</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>chat_message_copied_to_clipboard_toast</source>
        <translation>in der Zwischenablage</translation>
    </message>
    <message>
        <source>chat_message_forwarded</source>
        <extracomment>&quot;Forwarded&quot;</extracomment>
        <translation>Weitergeleitet</translation>
    </message>
    <message>
        <source>chat_message_remote_replied_to</source>
        <extracomment>&quot;%1 replied to %2&quot; / &quot;%1 replied to&quot;</extracomment>
        <translation>%1 hat %2 geantwortet</translation>
    </message>
    <message>
        <source>chat_message_remote_replied</source>
        <translation>%1 hat geantwortet auf</translation>
    </message>
    <message>
        <source>chat_message_user_replied_to</source>
        <extracomment>&quot;You replied to %1&quot; / &quot;You replied&quot;</extracomment>
        <translation>Sie haben %1 geantwortet</translation>
    </message>
    <message>
        <source>chat_message_user_replied</source>
        <translation>Sie haben geantwortet</translation>
    </message>
    <message>
        <source>conversation_message_edited_label</source>
        <extracomment>&quot;Edited&quot;</extracomment>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>chat_message_send_again</source>
        <extracomment>&quot;Re-send&quot;</extracomment>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>chat_message_reception_info</source>
        <extracomment>&quot;Reception info&quot;</extracomment>
        <translation>Empfangsinfo</translation>
    </message>
    <message>
        <source>menu_edit_chat_message</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>chat_message_reply</source>
        <extracomment>&quot;Reply&quot;</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>chat_message_copy_selection</source>
        <extracomment>&quot;Copy selection&quot; / &quot;Copy&quot;</extracomment>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>chat_message_copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>chat_message_forward</source>
        <extracomment>&quot;Forward&quot;</extracomment>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>chat_message_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>download_file_default_error</source>
        <translation>Fehler beim Herunterladen der Datei %1</translation>
    </message>
    <message>
        <source>popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>popup_open_file_error_does_not_exist_message</source>
        <translation>Die Datei kann nicht geöffnet werden: unbekannter Pfad %1</translation>
    </message>
    <message>
        <source>popup_open_file_error_no_app_message</source>
        <translation>Keine App auf diesem Computer konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>ChatMessageContentList</name>
    <message>
        <source>popup_error_title</source>
        <translation>Fehler beim Hinzufügen der Datei</translation>
    </message>
    <message>
        <source>popup_error_path_does_not_exist_message</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>popup_error_nb_files_not_found_message</source>
        <translation>%1 Dateien wurden nicht gefunden</translation>
    </message>
    <message>
        <source>popup_error_unsupported_file_message</source>
        <translation>Für `%1` konnte kein unterstützter MIME-Typ ermittelt werden.</translation>
    </message>
    <message>
        <source>popup_error_unsupported_files_message</source>
        <translation>Für %1 Dateien konnte kein unterstützter MIME-Typ ermittelt werden.</translation>
    </message>
    <message numerus="yes">
        <source>popup_error_max_files_count_message</source>
        <translation>
            <numerusform>Sie können höchstens 12 Dateien auf einmal senden. %n Datei wurde ignoriert</numerusform>
            <numerusform>Sie können höchstens 12 Dateien auf einmal senden. %n Dateien wurden ignoriert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_error_file_too_big_message</source>
        <translation>
            <numerusform>%n Datei wurde ignoriert, weil sie die maximale Größe überschreitet (Grenze: %2).</numerusform>
            <numerusform>%n Dateien wurden ignoriert, weil sie die maximale Größe überschreiten (Grenze: %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatMessageContentModel</name>
    <message>
        <source>download_error_object_doesnt_exist</source>
        <translation>Interner Fehler: Die zu diesem Inhalt gehörende Nachricht existiert nicht mehr</translation>
    </message>
    <message>
        <source>download_file_server_error</source>
        <translation>Fehler beim Herunterladen des Inhalts: %1</translation>
    </message>
    <message>
        <source>download_file_error_no_safe_file_path</source>
        <translation>Für %1 konnte kein sicherer Dateipfad erstellt werden</translation>
    </message>
    <message>
        <source>download_file_error_file_transfer_unavailable</source>
        <translation>Diese Datei wurde bereits heruntergeladen und liegt nicht mehr auf dem Server. Bitten Sie Ihren Gesprächspartner, sie erneut zu senden.</translation>
    </message>
    <message>
        <source>download_file_error_null_name</source>
        <translation>Der Inhalt hat keinen Namen und kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>download_file_error_unable_to_download</source>
        <translation>Die Datei des Eintrags %1 konnte nicht heruntergeladen werden</translation>
    </message>
</context>
<context>
    <name>ChatMessageCore</name>
    <message>
        <source>all_reactions_label</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>Die Nachricht wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>ChatMessageInvitationBubble</name>
    <message>
        <source>ics_bubble_meeting_time_range</source>
        <extracomment>&quot;from %1 to %2 (UTC%3)&quot;: start and end hours of a meeting, then its zone&apos;s offset</extracomment>
        <translation>von %1 bis %2 (UTC%3)</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_modified</source>
        <extracomment>&quot;Meeting has been updated&quot;</extracomment>
        <translation>Die Besprechung wurde geändert</translation>
    </message>
    <message>
        <source>ics_bubble_meeting_cancelled</source>
        <extracomment>&quot;Meeting has been cancelled&quot;</extracomment>
        <translation>Die Besprechung wurde abgesagt</translation>
    </message>
    <message>
        <source>ics_bubble_not_from_organizer</source>
        <extracomment>&quot;Sent by %1, who is not this meeting&apos;s organiser&quot;: %1 is the address the invitation came from</extracomment>
        <translation>Gesendet von %1, der nicht der Organisator dieser Besprechung ist</translation>
    </message>
    <message>
        <source>ics_bubble_description_title</source>
        <extracomment>&quot;Description&quot;</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message numerus="yes">
        <source>ics_bubble_participants</source>
        <extracomment>&quot;%1 participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 Teilnehmer</numerusform>
            <numerusform>%1 Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <source>ics_bubble_join</source>
        <extracomment>&quot;Join&quot;</extracomment>
        <translation>Teilnehmen</translation>
    </message>
</context>
<context>
    <name>ChatMessagesListView</name>
    <message>
        <source>popup_info_find_message_title</source>
        <extracomment>&quot;Find message&quot;</extracomment>
        <translation>Nachricht suchen</translation>
    </message>
    <message>
        <source>info_popup_last_result_message</source>
        <extracomment>&quot;Last result reached&quot; / &quot;First result reached&quot;</extracomment>
        <translation>Letztes Ergebnis erreicht</translation>
    </message>
    <message>
        <source>info_popup_first_result_message</source>
        <translation>Erstes Ergebnis erreicht</translation>
    </message>
    <message>
        <source>info_popup_no_result_message</source>
        <extracomment>&quot;No result found&quot;</extracomment>
        <translation>Kein Ergebnis gefunden</translation>
    </message>
    <message>
        <source>chat_message_is_writing_info</source>
        <extracomment>&quot;%1 is writing…&quot;</extracomment>
        <translation>%1 schreibt…</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_title</source>
        <extracomment>&quot;End to end encrypted chat&quot; / &quot;This conversation is not encrypted !&quot;</extracomment>
        <translation>Ende-zu-Ende-verschlüsselter Chat</translation>
    </message>
    <message>
        <source>unencrypted_conversation_warning</source>
        <translation>Diese Unterhaltung ist nicht verschlüsselt!</translation>
    </message>
    <message>
        <source>chat_message_list_encrypted_header_message</source>
        <translation>Die Nachrichten dieser Unterhaltung sind Ende-zu-Ende-verschlüsselt.
Nur Ihr Gegenüber kann sie entschlüsseln.</translation>
    </message>
    <message>
        <source>chat_message_list_not_encrypted_header_message</source>
        <translation>Die Nachrichten sind nicht Ende-zu-Ende-verschlüsselt,
teilen Sie keine vertraulichen Informationen!</translation>
    </message>
    <message>
        <source>info_toast_deleted_title</source>
        <extracomment>&quot;Deleted&quot; / &quot;The message has been deleted&quot;</extracomment>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>info_toast_deleted_message</source>
        <translation>Die Nachricht wurde gelöscht</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_chat_message_title</source>
        <extracomment>&quot;Delete this message?&quot;</extracomment>
        <translation>Diese Nachricht löschen?</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_locally_label</source>
        <extracomment>&quot;For me&quot;</extracomment>
        <translation>Für mich</translation>
    </message>
    <message>
        <source>conversation_dialog_delete_for_everyone_label</source>
        <extracomment>&quot;For everyone&quot;</extracomment>
        <translation>Für alle</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>info_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_chatroom_creation_failed</source>
        <extracomment>&quot;Chat room creation failed !&quot;</extracomment>
        <translation>Die Erstellung der Unterhaltung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>chat_start_title</source>
        <extracomment>&quot;New conversation&quot;</extracomment>
        <translation>Neue Unterhaltung</translation>
    </message>
    <message>
        <source>chat_empty_title</source>
        <extracomment>&quot;No conversation&quot;</extracomment>
        <translation>Keine Unterhaltung</translation>
    </message>
    <message>
        <source>loading_popup_chatroom_creation_pending_message</source>
        <extracomment>&quot;Chat room is being created...&quot;</extracomment>
        <translation>Die Unterhaltung wird erstellt…</translation>
    </message>
    <message>
        <source>chat_list_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>chat_option_acccessibility_label</source>
        <extracomment>&quot;Chat option&quot;</extracomment>
        <translation>Optionen der Unterhaltungen</translation>
    </message>
    <message>
        <source>menu_mark_all_as_read</source>
        <extracomment>&quot;Mark all as read&quot;</extracomment>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>new_chat_acccessibility_label</source>
        <extracomment>&quot;New chat&quot;</extracomment>
        <translation>Neue Unterhaltung</translation>
    </message>
    <message>
        <source>chat_search_in_history</source>
        <extracomment>&quot;Search for a chat&quot;</extracomment>
        <translation>Unterhaltung suchen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result…&quot;</extracomment>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>chat_list_empty_history</source>
        <extracomment>&quot;No conversation in history&quot;</extracomment>
        <translation>Keine Unterhaltung im Verlauf</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>chat_action_start_new_chat</source>
        <extracomment>&quot;New conversation&quot;</extracomment>
        <translation>Neue Unterhaltung</translation>
    </message>
    <message>
        <source>chat_start_group_chat_title</source>
        <extracomment>&quot;New group&quot;</extracomment>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>chat_action_start_group_chat</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>group_chat_error_must_have_name</source>
        <extracomment>&quot;A name must be set for the group&quot;</extracomment>
        <translation>Die Gruppe braucht einen Namen</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>group_chat_error_no_participant</source>
        <extracomment>&quot;Please select at least one participant&quot;</extracomment>
        <translation>Bitte wählen Sie mindestens einen Teilnehmer</translation>
    </message>
    <message>
        <source>group_call_error_not_connected</source>
        <extracomment>&quot;You are not connected&quot;</extracomment>
        <translation>Sie sind nicht verbunden</translation>
    </message>
    <message>
        <source>chat_creation_in_progress</source>
        <extracomment>&quot;Chat creation pending…&quot;</extracomment>
        <translation>Unterhaltung wird erstellt…</translation>
    </message>
    <message>
        <source>information_popup_chat_creation_failed_message</source>
        <extracomment>&quot;Creation failed&quot;</extracomment>
        <translation>Erstellung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ChatSettingsLayout</name>
    <message>
        <source>settings_chat_attached_files_title</source>
        <extracomment>&quot;Attached files&quot;</extracomment>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>settings_chat_notifications_title</source>
        <extracomment>&quot;Notifications&quot;</extracomment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_title</source>
        <extracomment>&quot;Automatic download&quot;</extracomment>
        <translation>Automatischer Download</translation>
    </message>
    <message>
        <source>settings_chat_attached_files_auto_download_subtitle</source>
        <extracomment>&quot;Automatically download transferred or received files in conversations&quot;</extracomment>
        <translation>Übertragene oder empfangene Dateien in Unterhaltungen automatisch herunterladen</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_title</source>
        <extracomment>&quot;Files download folder&quot;</extracomment>
        <translation>Download-Ordner für Dateien</translation>
    </message>
    <message>
        <source>settings_chat_download_folder_browse_button</source>
        <extracomment>&quot;Browse folders&quot;</extracomment>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_title</source>
        <extracomment>&quot;Display content&quot;</extracomment>
        <translation>Inhalt anzeigen</translation>
    </message>
    <message>
        <source>settings_chat_display_notification_content_subtitle</source>
        <extracomment>&quot;Display the content of the received message&quot;</extracomment>
        <translation>Inhalt der empfangenen Nachricht anzeigen</translation>
    </message>
</context>
<context>
    <name>CliModel</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_cli_unsupported_scheme_message</source>
        <translation>Ungültiger Link: Sein Schema wird nicht unterstützt. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>info_popup_cli_unreadable_command_message</source>
        <translation>Das ist weder ein Befehl noch ein Link, den Orvelle lesen kann. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>info_popup_cli_unknown_method_message</source>
        <translation>Der Link verlangt keine Aktion, die Orvelle kennt. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>info_popup_cli_repeated_argument_message</source>
        <translation>Der Befehl gibt dasselbe Argument zweimal mit verschiedenen Werten an. Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>info_popup_cli_stray_words_message</source>
        <translation>Der Befehl enthält Wörter, die kein Argument sind (eine Nummer mit Leerzeichen gehört in Anführungszeichen). Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>info_popup_cli_refused_action_message</source>
        <translation>Ein Link kann keinen Anruf beenden, annehmen oder ablehnen. Es wurde nichts ausgeführt.</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <source>combobox_with_value_accessible_name</source>
        <translation>%1 aktueller Wert %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, ausgewählt</translation>
    </message>
</context>
<context>
    <name>ConferenceInfoCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>conference_ics_error_not_written</source>
        <translation>Die Kalenderdatei der Besprechung konnte nicht geschrieben werden. Prüfen Sie den freien Speicherplatz und die Rechte des Datenordners des Programms.</translation>
    </message>
    <message>
        <source>conference_ics_error_not_opened</source>
        <translation>Keine App auf diesem Computer konnte die Kalenderdatei der Besprechung öffnen.</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_voicemail_address_undefined_message</source>
        <extracomment>&quot;The voicemail URI is not defined.&quot;</extracomment>
        <translation>Die Adresse der Mailbox ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>account_settings_name_accessible_name</source>
        <extracomment>&quot;Account settings of %1&quot;</extracomment>
        <translation>Kontoeinstellungen von %1</translation>
    </message>
</context>
<context>
    <name>ContactDetail</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>contact_details_share_error_mesage</source>
        <translation>Erstellen der vCard fehlgeschlagen</translation>
    </message>
    <message>
        <source>contact_details_share_success_title</source>
        <translation>vCard erstellt</translation>
    </message>
    <message>
        <source>contact_details_share_success_mesage</source>
        <translation>Die vCard wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>contact_details_share_email_title</source>
        <translation>Kontakt teilen</translation>
    </message>
    <message>
        <source>contact_call_action</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>contact_message_action</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>contact_video_call_action</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>more_info_accessible_name</source>
        <translation>Mehr Informationen %1</translation>
    </message>
    <message>
        <source>shrink_accessible_name</source>
        <translation>%1 einklappen</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>%1 ausklappen</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>contact_details_numbers_and_addresses_title</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>call_adress_accessible_name</source>
        <translation>Adresse %1 anrufen</translation>
    </message>
    <message>
        <source>contact_details_company_name</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>contact_details_job_title</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>contact_details_medias_and_documents_title</source>
        <translation>Medien &amp; Dokumente</translation>
    </message>
    <message>
        <source>contact_details_medias_subtitle</source>
        <translation>Geteilte Medien anzeigen</translation>
    </message>
    <message>
        <source>contact_details_documents_subtitle</source>
        <translation>Geteilte Dokumente anzeigen</translation>
    </message>
    <message>
        <source>contact_details_trust_title</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_title</source>
        <translation>Vertrauensstufe – verifizierte Geräte</translation>
    </message>
    <message>
        <source>contact_details_no_device_found</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>contact_device_without_name</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>contact_make_call_check_device_trust</source>
        <translation>Verifizieren</translation>
    </message>
    <message>
        <source>verify_device_accessible_name</source>
        <translation>Gerät %1 verifizieren</translation>
    </message>
    <message>
        <source>contact_details_actions_title</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>contact_details_share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Kontakt löschen</translation>
    </message>
</context>
<context>
    <name>ContactEdition</name>
    <message>
        <source>contact_editor_title</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_first_name_or_company_not_filled</source>
        <translation>Bitte geben Sie einen Vornamen oder einen Firmennamen ein</translation>
    </message>
    <message>
        <source>contact_editor_mandatory_address_or_number_not_filled</source>
        <translation>Bitte geben Sie eine SIP-Adresse oder Telefonnummer ein</translation>
    </message>
    <message>
        <source>contact_editor_dialog_cancel_change_message</source>
        <translation>Die Änderungen werden verworfen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>%1 schließen</translation>
    </message>
    <message>
        <source>contact_editor_add_image_label</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>contact_details_edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>edit_contact_image_accessible_name</source>
        <translation>Kontaktbild bearbeiten</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>delete_contact_image_accessible_name</source>
        <translation>Kontaktbild löschen</translation>
    </message>
    <message>
        <source>contact_editor_first_name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>contact_editor_last_name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>contact_editor_company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>contact_editor_job_title</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>sip_address_number_accessible_name</source>
        <translation>SIP-Adresse Nummer %1</translation>
    </message>
    <message>
        <source>sip_address</source>
        <translation>SIP-Adresse</translation>
    </message>
    <message>
        <source>remove_sip_address_accessible_name</source>
        <translation>SIP-Adresse %1 entfernen</translation>
    </message>
    <message>
        <source>new_sip_address_accessible_name</source>
        <translation>Neue SIP-Adresse</translation>
    </message>
    <message>
        <source>phone_number_number_accessible_name</source>
        <translation>Telefonnummer Nummer %1</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>remove_phone_number_accessible_name</source>
        <translation>Telefonnummer %1 entfernen</translation>
    </message>
    <message>
        <source>new_phone_number_accessible_name</source>
        <translation>Neue Telefonnummer</translation>
    </message>
</context>
<context>
    <name>ContactListItem</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_error</source>
        <extracomment>&quot;VCard creation failed&quot;</extracomment>
        <translation>Erstellen der vCard fehlgeschlagen</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_title</source>
        <extracomment>&quot;VCard created&quot;</extracomment>
        <translation>vCard erstellt</translation>
    </message>
    <message>
        <source>information_popup_vcard_creation_success</source>
        <extracomment>&quot;VCard has been saved in %1&quot;</extracomment>
        <translation>Die vCard wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>contact_sharing_email_title</source>
        <extracomment>&quot;Share contact&quot;</extracomment>
        <translation>Kontakt teilen</translation>
    </message>
    <message>
        <source>call_with_contact_name_accessible_button</source>
        <extracomment>&quot;Call %1&quot;</extracomment>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>video_call_with_contact_name_accessible_button</source>
        <extracomment>&quot;Video call %1&quot;</extracomment>
        <translation>Videoanruf mit %1</translation>
    </message>
    <message>
        <source>message_with_contact_name_accessible_button</source>
        <extracomment>&quot;Message %1&quot;</extracomment>
        <translation>Nachricht an %1</translation>
    </message>
    <message>
        <source>contact_details_remove_from_favourites</source>
        <extracomment>&quot;Remove from favorites&quot; / &quot;Add to favorites&quot;</extracomment>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>contact_details_add_to_favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Partager</source>
        <extracomment>&quot;Share&quot;</extracomment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>contact_details_delete</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ContactListView</name>
    <message>
        <source>shrink_accessible_name</source>
        <extracomment>&quot;Shrink %1&quot; / &quot;Expand %1&quot;</extracomment>
        <translation>%1 einklappen</translation>
    </message>
    <message>
        <source>expand_accessible_name</source>
        <translation>%1 ausklappen</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>contacts_add</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>contacts_list_empty</source>
        <translation>Derzeit keine Kontakte</translation>
    </message>
    <message>
        <source>contact_new_title</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>contact_edit_title</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>contact_dialog_delete_title</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>contact_dialog_delete_message</source>
        <translation>Dieser Kontakt wird endgültig gelöscht.</translation>
    </message>
    <message>
        <source>contact_deleted_toast</source>
        <translation>Kontakt gelöscht</translation>
    </message>
    <message>
        <source>contact_deleted_message</source>
        <translation>%1 wurde gelöscht</translation>
    </message>
    <message>
        <source>bottom_navigation_contacts_label</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>create_contact_accessible_name</source>
        <translation>Neuen Kontakt erstellen</translation>
    </message>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Kontakt suchen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>contact_list_empty</source>
        <translation>Derzeit keine Kontakte</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_title</source>
        <translation>Vertrauensstufe erhöhen</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_popup_message</source>
        <translation>Um die Vertrauensstufe zu erhöhen, müssen Sie die Geräte Ihres Kontakts anrufen und einen Code bestätigen.
Sie sind dabei, „%1“ anzurufen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>popup_do_not_show_again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>dialog_call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_title</source>
        <translation>Vertrauensstufe</translation>
    </message>
    <message>
        <source>contact_dialog_devices_trust_help_message</source>
        <translation>Verifizieren Sie die Geräte Ihres Kontakts, um sicherzustellen, dass Ihre Kommunikation sicher und unverfälscht ist. Wenn alle verifiziert sind, erreichen Sie die höchste Vertrauensstufe.</translation>
    </message>
    <message>
        <source>dialog_ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ContactSharedFiles</name>
    <message>
        <source>contact_shared_medias_title</source>
        <translation>Geteilte Medien</translation>
    </message>
    <message>
        <source>contact_shared_documents_title</source>
        <translation>Geteilte Dokumente</translation>
    </message>
    <message>
        <source>close_accessible_name</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_title</source>
        <extracomment>&quot;LDAP servers&quot;</extracomment>
        <translation>LDAP-Server</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <extracomment>&quot;Add your LDAP servers to be able to search in the magic search bar.&quot;</extracomment>
        <translation>Fügen Sie Ihre LDAP-Server hinzu, um sie über die Suchleiste zu durchsuchen.</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_title</source>
        <extracomment>&quot;CardDAV address book&quot;</extracomment>
        <translation>CardDAV-Adressbuch</translation>
    </message>
    <message>
        <source>settings_contacts_carddav_subtitle</source>
        <extracomment>&quot;Add a CardDAV address book to sync your Tovik7 contacts with a third-party address book.&quot;</extracomment>
        <translation>Fügen Sie ein CardDAV-Adressbuch hinzu, um Ihre Tovik7-Kontakte mit einem anderen Adressbuch abzugleichen.</translation>
    </message>
    <message>
        <source>settings_contacts_add_ldap_server_title</source>
        <extracomment>&quot;Add a LDAP server&quot;</extracomment>
        <translation>LDAP-Server hinzufügen</translation>
    </message>
    <message>
        <source>settings_contacts_edit_ldap_server_title</source>
        <extracomment>&quot;Edit a LDAP server&quot;</extracomment>
        <translation>LDAP-Server bearbeiten</translation>
    </message>
    <message>
        <source>edit_ldap_server_accessible_name</source>
        <extracomment>&quot;Edit the LDAP server %1&quot;</extracomment>
        <translation>LDAP-Server %1 bearbeiten</translation>
    </message>
    <message>
        <source>use_ldap_server_accessible_name</source>
        <extracomment>&quot;Use the LDAP server %1&quot;</extracomment>
        <translation>LDAP-Server %1 verwenden</translation>
    </message>
    <message>
        <source>settings_contacts_add_carddav_server_title</source>
        <extracomment>&quot;Add a CardDAV address book&quot;</extracomment>
        <translation>CardDAV-Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>settings_contacts_edit_carddav_server_title</source>
        <extracomment>&quot;Edit a CardDAV address book&quot;</extracomment>
        <translation>CardDAV-Adressbuch bearbeiten</translation>
    </message>
    <message>
        <source>edit_cardav_server_accessible_name</source>
        <extracomment>&quot;Edit the CardDAV address book %1&quot;</extracomment>
        <translation>CardDAV-Adressbuch %1 bearbeiten</translation>
    </message>
    <message>
        <source>use_cardav_server_accessible_name</source>
        <extracomment>&quot;Use the CardDAV address book %1&quot;</extracomment>
        <translation>CardDAV-Adressbuch %1 verwenden</translation>
    </message>
</context>
<context>
    <name>ContactsSettingsProviderLayout</name>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <extracomment>&quot;Changes have been saved&quot;</extracomment>
        <translation>Die Änderungen wurden gespeichert</translation>
    </message>
    <message>
        <source>add</source>
        <extracomment>&quot;Add&quot;</extracomment>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ConversationInfos</name>
    <message>
        <source>one_one_infos_call</source>
        <extracomment>&quot;Call&quot;</extracomment>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>one_one_infos_unmute</source>
        <extracomment>&quot;Unmute&quot;</extracomment>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>one_one_infos_mute</source>
        <extracomment>&quot;Mute&quot;</extracomment>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>group_infos_meeting</source>
        <extracomment>&quot;Schedule a meeting&quot;</extracomment>
        <translation>Besprechung planen</translation>
    </message>
    <message>
        <source>one_one_infos_open_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Kontakt anzeigen</translation>
    </message>
    <message>
        <source>one_one_infos_create_contact</source>
        <extracomment>&quot;Create contact&quot;</extracomment>
        <translation>Kontakt erstellen</translation>
    </message>
    <message>
        <source>group_infos_participants</source>
        <extracomment>&quot;Participants (%1)&quot;</extracomment>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message>
        <source>group_infos_media_docs</source>
        <extracomment>&quot;Medias &amp; documents&quot;</extracomment>
        <translation>Medien &amp; Dokumente</translation>
    </message>
    <message>
        <source>group_infos_shared_medias</source>
        <extracomment>&quot;Shared medias&quot;</extracomment>
        <translation>Geteilte Medien</translation>
    </message>
    <message>
        <source>group_infos_shared_docs</source>
        <extracomment>&quot;Shared documents&quot;</extracomment>
        <translation>Geteilte Dokumente</translation>
    </message>
    <message>
        <source>group_infos_other_actions</source>
        <extracomment>&quot;Other actions&quot;</extracomment>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>group_infos_ephemerals</source>
        <extracomment>&quot;Ephemeral messages : &quot;</extracomment>
        <translation>Selbstlöschende Nachrichten: </translation>
    </message>
    <message>
        <source>group_infos_enable_ephemerals</source>
        <extracomment>&quot;Enable ephemeral messages&quot;</extracomment>
        <translation>Selbstlöschende Nachrichten aktivieren</translation>
    </message>
    <message>
        <source>group_infos_leave_room</source>
        <extracomment>&quot;Leave Chat Room&quot;</extracomment>
        <translation>Unterhaltung verlassen</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_title</source>
        <extracomment>&quot;Leave Chat Room ?&quot;</extracomment>
        <translation>Unterhaltung verlassen?</translation>
    </message>
    <message>
        <source>group_infos_leave_room_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>Alle Nachrichten werden aus der Unterhaltung entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>group_infos_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_title</source>
        <extracomment>&quot;Delete history ?&quot;</extracomment>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>group_infos_delete_history_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>Alle Nachrichten werden aus der Unterhaltung entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>one_one_infos_ephemerals</source>
        <extracomment>&quot;Ephemeral messages : &quot;</extracomment>
        <translation>Selbstlöschende Nachrichten: </translation>
    </message>
    <message>
        <source>one_one_infos_enable_ephemerals</source>
        <extracomment>&quot;Enable ephemeral messages&quot;</extracomment>
        <translation>Selbstlöschende Nachrichten aktivieren</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history</source>
        <extracomment>&quot;Delete history&quot;</extracomment>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_title</source>
        <extracomment>&quot;Delete history ?&quot;</extracomment>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>one_one_infos_delete_history_toast_message</source>
        <extracomment>&quot;All the messages will be removed from the chat room. Do you want to continue ?&quot;</extracomment>
        <translation>Alle Nachrichten werden aus der Unterhaltung entfernt. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>CoreModel</name>
    <message>
        <source>fetching_config_empty_path_failure_error_message</source>
        <translation>Der Dateipfad für das Abrufen der Konfiguration konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>fetching_config_invalid_address_error_message</source>
        <translation>Die Provisionierungsadresse ist weder eine Web- noch eine Dateiadresse, die der Telefoniekern annimmt. Es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>store_contacts_set_aside</source>
        <extracomment>&quot;Your contacts could not be read; they were kept in %1.&quot; (%1: the file they were set aside as)</extracomment>
        <translation>Ihre Kontakte konnten nicht gelesen werden; sie wurden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>store_contacts_left</source>
        <extracomment>&quot;Your contacts could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Kontakte konnten nicht gelesen werden: %1 wird gerade anderweitig verwendet oder ist nicht lesbar. Die Datei blieb unverändert, und Änderungen an Ihren Kontakten werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_call_history_set_aside</source>
        <extracomment>&quot;Your call history could not be read; it was kept in %1.&quot;</extracomment>
        <translation>Ihre Anrufliste konnte nicht gelesen werden; sie wurde in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>store_call_history_left</source>
        <extracomment>&quot;Your call history could not be read: %1 is in use or cannot be read now. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Anrufliste konnte nicht gelesen werden: %1 wird gerade anderweitig verwendet oder ist nicht lesbar. Die Datei blieb unverändert, und neue Anrufe werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_conversations_set_aside</source>
        <extracomment>&quot;Your conversations could not be read; they were kept in %1.&quot;</extracomment>
        <translation>Ihre Unterhaltungen konnten nicht gelesen werden; sie wurden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>store_conversations_left</source>
        <extracomment>&quot;Your conversations could not be read: %1 is in use or cannot be read now. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Unterhaltungen konnten nicht gelesen werden: %1 wird gerade anderweitig verwendet oder ist nicht lesbar. Die Datei blieb unverändert, und neue Nachrichten werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_meetings_set_aside</source>
        <extracomment>&quot;Your meetings could not be read; they were kept in %1.&quot;</extracomment>
        <translation>Ihre Besprechungen konnten nicht gelesen werden; sie wurden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>store_meetings_left</source>
        <extracomment>&quot;Your meetings could not be read: %1 is in use or cannot be read now. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Besprechungen konnten nicht gelesen werden: %1 wird gerade anderweitig verwendet oder ist nicht lesbar. Die Datei blieb unverändert, und Änderungen an Ihren Besprechungen werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_contacts_not_written</source>
        <extracomment>&quot;Your contacts could not be saved: %1 cannot be written (is the disk full?). Changes to your contacts are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Ihre Kontakte konnten nicht gespeichert werden: %1 kann nicht geschrieben werden (ist der Datenträger voll?). Änderungen an Ihren Kontakten bleiben nur bis zum Schließen von Orvelle erhalten.</translation>
    </message>
    <message>
        <source>store_call_history_not_written</source>
        <extracomment>&quot;Your call history could not be saved: %1 cannot be written (is the disk full?). New calls are kept in it only until Orvelle closes.&quot;</extracomment>
        <translation>Ihre Anrufliste konnte nicht gespeichert werden: %1 kann nicht geschrieben werden (ist der Datenträger voll?). Neue Anrufe bleiben darin nur bis zum Schließen von Orvelle erhalten.</translation>
    </message>
    <message>
        <source>store_conversations_not_written</source>
        <extracomment>&quot;Your conversations could not be saved: %1 cannot be written (is the disk full?). New messages are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Ihre Unterhaltungen konnten nicht gespeichert werden: %1 kann nicht geschrieben werden (ist der Datenträger voll?). Neue Nachrichten bleiben nur bis zum Schließen von Orvelle erhalten.</translation>
    </message>
    <message>
        <source>store_meetings_not_written</source>
        <extracomment>&quot;Your meetings could not be saved: %1 cannot be written (is the disk full?). Changes to your meetings are kept only until Orvelle closes.&quot;</extracomment>
        <translation>Ihre Besprechungen konnten nicht gespeichert werden: %1 kann nicht geschrieben werden (ist der Datenträger voll?). Änderungen an Ihren Besprechungen bleiben nur bis zum Schließen von Orvelle erhalten.</translation>
    </message>
    <message>
        <source>store_contacts_damaged_left</source>
        <extracomment>&quot;Your contacts could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Kontakte konnten nicht gelesen werden: %1 ist beschädigt und konnte nicht beiseitegelegt werden, weil sein Ordner nicht beschreibbar ist. Die Datei blieb unverändert, und Änderungen an Ihren Kontakten werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_contacts_not_a_file</source>
        <extracomment>&quot;Your contacts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Kontakte konnten nicht gelesen werden: %1 ist keine Datei (ein Ordner oder ein Gerät trägt diesen Namen). Es blieb unverändert, und Änderungen an Ihren Kontakten werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_call_history_damaged_left</source>
        <extracomment>&quot;Your call history could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Anrufliste konnte nicht gelesen werden: %1 ist beschädigt und konnte nicht beiseitegelegt werden, weil sein Ordner nicht beschreibbar ist. Die Datei blieb unverändert, und neue Anrufe werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_call_history_not_a_file</source>
        <extracomment>&quot;Your call history could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Anrufliste konnte nicht gelesen werden: %1 ist keine Datei (ein Ordner oder ein Gerät trägt diesen Namen). Es blieb unverändert, und neue Anrufe werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_conversations_damaged_left</source>
        <extracomment>&quot;Your conversations could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Unterhaltungen konnten nicht gelesen werden: %1 ist beschädigt und konnte nicht beiseitegelegt werden, weil sein Ordner nicht beschreibbar ist. Die Datei blieb unverändert, und neue Nachrichten werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_conversations_not_a_file</source>
        <extracomment>&quot;Your conversations could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Unterhaltungen konnten nicht gelesen werden: %1 ist keine Datei (ein Ordner oder ein Gerät trägt diesen Namen). Es blieb unverändert, und neue Nachrichten werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_meetings_damaged_left</source>
        <extracomment>&quot;Your meetings could not be read: %1 is damaged, and it could not be set aside because its folder cannot be written. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Besprechungen konnten nicht gelesen werden: %1 ist beschädigt und konnte nicht beiseitegelegt werden, weil sein Ordner nicht beschreibbar ist. Die Datei blieb unverändert, und Änderungen an Ihren Besprechungen werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_meetings_not_a_file</source>
        <extracomment>&quot;Your meetings could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Besprechungen konnten nicht gelesen werden: %1 ist keine Datei (ein Ordner oder ein Gerät trägt diesen Namen). Es blieb unverändert, und Änderungen an Ihren Besprechungen werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_contacts_link</source>
        <extracomment>&quot;Your contacts could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your contacts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Kontakte konnten nicht gelesen werden: %1 ist eine Verknüpfung zu einer anderen Datei, die Orvelle weder liest noch schreibt. Sie blieb unverändert, und Änderungen an Ihren Kontakten werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_call_history_link</source>
        <extracomment>&quot;Your call history could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new calls are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Anrufliste konnte nicht gelesen werden: %1 ist eine Verknüpfung zu einer anderen Datei, die Orvelle weder liest noch schreibt. Sie blieb unverändert, und neue Anrufe werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_conversations_link</source>
        <extracomment>&quot;Your conversations could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and new messages are not kept in it until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Unterhaltungen konnten nicht gelesen werden: %1 ist eine Verknüpfung zu einer anderen Datei, die Orvelle weder liest noch schreibt. Sie blieb unverändert, und neue Nachrichten werden bis zum nächsten Start von Orvelle nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>store_meetings_link</source>
        <extracomment>&quot;Your meetings could not be read: %1 is a link to another file, which Orvelle neither reads nor writes. It was left as it is, and changes to your meetings are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Besprechungen konnten nicht gelesen werden: %1 ist eine Verknüpfung zu einer anderen Datei, die Orvelle weder liest noch schreibt. Sie blieb unverändert, und Änderungen an Ihren Besprechungen werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_configuration_not_a_file</source>
        <extracomment>&quot;Your settings and accounts could not be read: %1 is not a file (a folder or a device has its name). It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Einstellungen und Konten konnten nicht gelesen werden: %1 ist keine Datei (ein Ordner oder ein Gerät trägt diesen Namen). Es blieb unverändert, und Änderungen an Ihren Einstellungen und Konten werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
    <message>
        <source>store_configuration_left</source>
        <extracomment>&quot;Your settings and accounts could not be read: %1 cannot be read. It was left as it is, and changes to your settings and accounts are not kept until Orvelle starts again.&quot;</extracomment>
        <translation>Ihre Einstellungen und Konten konnten nicht gelesen werden: %1 ist nicht lesbar. Die Datei blieb unverändert, und Änderungen an Ihren Einstellungen und Konten werden bis zum nächsten Start von Orvelle nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CoreSecrets</name>
    <message>
        <source>keychain_provisioning_not_read</source>
        <extracomment>&quot;The provisioning address could not be read from your keychain: the remote configuration was not fetched at this start.&quot;</extracomment>
        <translation>Die Provisionierungsadresse konnte nicht aus Ihrem Schlüsselbund gelesen werden: Die Fernkonfiguration wurde bei diesem Start nicht abgerufen.</translation>
    </message>
    <message>
        <source>keychain_directories_not_read</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories could not be read from your keychain: the directories are used without them until Orvelle starts again.&quot;</extracomment>
        <translation>Die Passwörter Ihrer LDAP- und CardDAV-Verzeichnisse konnten nicht aus Ihrem Schlüsselbund gelesen werden: Die Verzeichnisse werden bis zum nächsten Start von Orvelle ohne sie verwendet.</translation>
    </message>
    <message>
        <source>keychain_provisioning_not_kept</source>
        <extracomment>&quot;The provisioning address could not be kept in your keychain. Orvelle uses it until it closes and writes it to no file: give it again after the next start.&quot;</extracomment>
        <translation>Die Provisionierungsadresse konnte nicht in Ihrem Schlüsselbund gespeichert werden. Orvelle verwendet sie bis zum Beenden und schreibt sie in keine Datei: Geben Sie sie nach dem nächsten Start erneut an.</translation>
    </message>
    <message>
        <source>keychain_provisioning_not_moved</source>
        <extracomment>&quot;The provisioning address that an earlier version kept in its configuration file could not be moved into your keychain. It stays there until Orvelle can move it.&quot;</extracomment>
        <translation>Die Provisionierungsadresse, die eine frühere Version in ihrer Konfigurationsdatei aufbewahrte, konnte nicht in Ihren Schlüsselbund verschoben werden. Sie bleibt dort, bis Orvelle sie verschieben kann.</translation>
    </message>
    <message>
        <source>keychain_directories_not_moved</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories that an earlier version kept in a file could not be moved into your keychain. They stay there until Orvelle can move them.&quot;</extracomment>
        <translation>Die Passwörter Ihrer LDAP- und CardDAV-Verzeichnisse, die eine frühere Version in einer Datei aufbewahrte, konnten nicht in Ihren Schlüsselbund verschoben werden. Sie bleiben dort, bis Orvelle sie verschieben kann.</translation>
    </message>
    <message>
        <source>keychain_directories_not_kept</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories could not be kept in your keychain. Orvelle uses them until it closes and writes them to no file.&quot;</extracomment>
        <translation>Die Passwörter Ihrer LDAP- und CardDAV-Verzeichnisse konnten nicht in Ihrem Schlüsselbund gespeichert werden. Orvelle verwendet sie bis zum Beenden und schreibt sie in keine Datei.</translation>
    </message>
    <message>
        <source>keychain_not_answered_yet</source>
        <extracomment>&quot;Your keychain has not answered yet: Orvelle starts without the passwords it keeps there and takes them once it answers (a remote configuration is fetched at the next start).&quot;</extracomment>
        <translation>Ihr Schlüsselbund hat noch nicht geantwortet: Orvelle startet ohne die dort aufbewahrten Passwörter und übernimmt sie, sobald er antwortet (eine entfernte Konfiguration wird beim nächsten Start abgerufen).</translation>
    </message>
    <message>
        <source>keychain_directories_gone</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories are no longer in your keychain: type them again in their settings.&quot;</extracomment>
        <translation>Die Passwörter Ihrer LDAP- und CardDAV-Verzeichnisse sind nicht mehr in Ihrem Schlüsselbund: Geben Sie sie in deren Einstellungen erneut ein.</translation>
    </message>
    <message>
        <source>keychain_directories_file_not_read</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories that an earlier version kept in %1 could not be read. The file is kept as it is.&quot;</extracomment>
        <translation>Die Passwörter Ihrer LDAP- und CardDAV-Verzeichnisse, die eine frühere Version in %1 gespeichert hat, konnten nicht gelesen werden. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>keychain_directories_damaged</source>
        <extracomment>&quot;The passwords of your LDAP and CardDAV directories in your keychain could not be read. They are kept there as they are until you type a password again in the settings of a directory.&quot;</extracomment>
        <translation>Die Passwörter Ihrer LDAP- und CardDAV-Verzeichnisse in Ihrem Schlüsselbund konnten nicht gelesen werden. Sie bleiben dort unverändert, bis Sie in den Einstellungen eines Verzeichnisses erneut ein Passwort eingeben.</translation>
    </message>
    <message>
        <source>keychain_books_password_unknown</source>
        <extracomment>&quot;An earlier version kept CardDAV passwords without saying which address book each is for, so none was used: type the password of %1 again in its settings.&quot;</extracomment>
        <translation>Eine frühere Version hat CardDAV-Passwörter gespeichert, ohne anzugeben, zu welchem Adressbuch sie jeweils gehören; daher wurde keines verwendet. Geben Sie das Passwort von %1 in seinen Einstellungen erneut ein.</translation>
    </message>
</context>
<context>
    <name>CreationFormLayout</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <extracomment>&quot;Find contact&quot;</extracomment>
        <translation>Kontakt suchen</translation>
    </message>
</context>
<context>
    <name>DebugSettingsLayout</name>
    <message>
        <source>settings_debug_clean_logs_message</source>
        <extracomment>&quot;Debug traces will be deleted. Do you wish to continue?&quot;</extracomment>
        <translation>Die Debug-Protokolle werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>settings_debug_app_version_title</source>
        <extracomment>&quot;App version&quot;</extracomment>
        <translation>App-Version</translation>
    </message>
    <message>
        <source>settings_debug_sdk_version_title</source>
        <extracomment>&quot;SDK version&quot;</extracomment>
        <translation>SDK-Version</translation>
    </message>
    <message>
        <source>settings_debug_qt_version_title</source>
        <extracomment>&quot;Qt Version&quot;</extracomment>
        <translation>Qt-Version</translation>
    </message>
    <message>
        <source>settings_debug_enable_logs_title</source>
        <extracomment>&quot;Enable debug traces&quot;</extracomment>
        <translation>Debug-Protokolle aktivieren</translation>
    </message>
    <message>
        <source>settings_debug_enable_full_logs_title</source>
        <extracomment>&quot;Enable full logs&quot;</extracomment>
        <translation>Vollständige Protokolle aktivieren</translation>
    </message>
    <message>
        <source>settings_debug_delete_logs_title</source>
        <extracomment>&quot;Delete debug traces&quot;</extracomment>
        <translation>Debug-Protokolle löschen</translation>
    </message>
</context>
<context>
    <name>DecoratedTextField</name>
    <message>
        <source>textfield_error_message_cannot_be_empty</source>
        <translation>darf nicht leer sein</translation>
    </message>
    <message>
        <source>textfield_error_message_unknown_format</source>
        <translation>Unbekanntes Format</translation>
    </message>
</context>
<context>
    <name>DeferredCallQueue</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>deferred_call_failed_message</source>
        <translation>Der Anruf konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>deferred_call_timeout_message</source>
        <translation>Der Anruf an %1 wurde abgebrochen: Ihr Konto hat sich nicht innerhalb von %2 Sekunden registriert.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>dialog_confirm</source>
        <extracomment>&quot;Confirm&quot; / &quot;Cancel&quot;</extracomment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>emoji_search_placeholder</source>
        <extracomment>&quot;Search Emoji&quot;</extracomment>
        <translation>Emoji suchen</translation>
    </message>
    <message>
        <source>emoji_search_result</source>
        <extracomment>&quot;Search Result&quot;</extracomment>
        <translation>Suchergebnis</translation>
    </message>
</context>
<context>
    <name>EncryptionSettings</name>
    <message>
        <source>call_stats_media_encryption_title</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>call_stats_media_encryption</source>
        <translation>Medienverschlüsselung: %1%2</translation>
    </message>
    <message>
        <source>call_stats_media_encryption_post_quantum_mark</source>
        <translation> (PQ)</translation>
    </message>
    <message>
        <source>call_stats_zrtp_cipher_algo</source>
        <translation>Verschlüsselungsalgorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_key_agreement_algo</source>
        <translation>Schlüsselaustauschverfahren: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_hash_algo</source>
        <translation>Hash-Algorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_auth_tag_algo</source>
        <translation>Authentifizierungsalgorithmus: %1</translation>
    </message>
    <message>
        <source>call_stats_zrtp_sas_algo</source>
        <translation>SAS-Algorithmus: %1</translation>
    </message>
    <message>
        <source>call_zrtp_validation_button_label</source>
        <translation>Überprüfung der Verschlüsselung</translation>
    </message>
</context>
<context>
    <name>EphemeralSettings</name>
    <message>
        <source>one_minute</source>
        <extracomment>&quot;1 minute&quot;</extracomment>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>one_hour</source>
        <extracomment>&quot;1 hour&quot;</extracomment>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>one_day</source>
        <extracomment>&quot;1 day&quot;</extracomment>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>one_week</source>
        <extracomment>&quot;1 week&quot;</extracomment>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>disabled</source>
        <extracomment>&quot;Disabled&quot;</extracomment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>custom</source>
        <extracomment>&quot;Custom: &quot;</extracomment>
        <translation>Benutzerdefiniert: </translation>
    </message>
    <message>
        <source>title</source>
        <extracomment>&quot;Ephemeral messages&quot;</extracomment>
        <translation>Selbstlöschende Nachrichten</translation>
    </message>
    <message>
        <source>explanations</source>
        <extracomment>&quot;By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period.&quot;</extracomment>
        <translation>Wenn Sie selbstlöschende Nachrichten in dieser Unterhaltung aktivieren, werden gesendete Nachrichten nach der festgelegten Dauer automatisch gelöscht.</translation>
    </message>
</context>
<context>
    <name>EventLogCore</name>
    <message>
        <source>conference_created_event</source>
        <translation>Sie sind der Gruppe beigetreten</translation>
    </message>
    <message>
        <source>conference_created_terminated</source>
        <translation>Sie haben die Gruppe verlassen</translation>
    </message>
    <message>
        <source>conference_participant_added_event</source>
        <translation>%1 ist beigetreten</translation>
    </message>
    <message>
        <source>conference_participant_removed_event</source>
        <translation>%1 ist nicht mehr Teil der Unterhaltung</translation>
    </message>
    <message>
        <source>conference_participant_set_admin_event</source>
        <translation>%1 ist jetzt Administrator</translation>
    </message>
    <message>
        <source>conference_participant_unset_admin_event</source>
        <translation>%1 ist kein Administrator mehr</translation>
    </message>
    <message>
        <source>conference_subject_changed_event</source>
        <translation>Neues Thema: %1</translation>
    </message>
    <message>
        <source>conference_security_event</source>
        <translation>Sicherheitsstufe durch %1 herabgesetzt</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_lifetime_changed_event</source>
        <translation>Selbstlöschende Nachrichten geändert
Ablauf: %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_enabled_event</source>
        <translation>Selbstlöschende Nachrichten aktiviert
Ablauf: %1</translation>
    </message>
    <message>
        <source>conference_ephemeral_message_disabled_event</source>
        <translation>Selbstlöschende Nachrichten deaktiviert</translation>
    </message>
</context>
<context>
    <name>EventLogProxy</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_reply_message_not_found_error</source>
        <translation>Ursprüngliche Nachricht nicht gefunden. Sie wurde möglicherweise gelöscht</translation>
    </message>
</context>
<context>
    <name>FriendCore</name>
    <message>
        <source>sip_address</source>
        <translation>SIP-Adresse</translation>
    </message>
    <message>
        <source>device_id</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_invalid_address_message</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <source>information_popup_contact_not_saved_message</source>
        <translation>Der Kontakt konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>GroupChatInfoParticipants</name>
    <message>
        <source>group_infos_participant_is_admin</source>
        <extracomment>&quot;Admin&quot;</extracomment>
        <translation>Admin</translation>
    </message>
    <message>
        <source>menu_see_existing_contact</source>
        <extracomment>&quot;Show contact&quot;</extracomment>
        <translation>Kontakt anzeigen</translation>
    </message>
    <message>
        <source>menu_add_address_to_contacts</source>
        <extracomment>&quot;Add to contacts&quot;</extracomment>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>group_infos_remove_admin_rights</source>
        <extracomment>&quot;Remove admin rights&quot;</extracomment>
        <translation>Administratorrechte entziehen</translation>
    </message>
    <message>
        <source>group_infos_give_admin_rights</source>
        <extracomment>&quot;Give admin rights&quot;</extracomment>
        <translation>Administratorrechte erteilen</translation>
    </message>
    <message>
        <source>group_infos_copy_sip_address</source>
        <extracomment>&quot;Copy SIP Address&quot;</extracomment>
        <translation>SIP-Adresse kopieren</translation>
    </message>
    <message>
        <source>group_infos_remove_participant</source>
        <extracomment>&quot;Remove participant&quot;</extracomment>
        <translation>Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_title</source>
        <extracomment>&quot;Remove participant ?&quot;</extracomment>
        <translation>Teilnehmer entfernen?</translation>
    </message>
    <message>
        <source>group_infos_remove_participants_toast_message</source>
        <extracomment>&quot;Participant will be removed from chat room.&quot;</extracomment>
        <translation>Der Teilnehmer wird aus der Unterhaltung entfernt.</translation>
    </message>
    <message>
        <source>group_infos_manage_participants_title</source>
        <extracomment>&quot;Manage participants&quot;</extracomment>
        <translation>Teilnehmer verwalten</translation>
    </message>
</context>
<context>
    <name>GroupCreationFormLayout</name>
    <message>
        <source>group_start_dialog_subject_hint</source>
        <extracomment>&quot;Group name&quot;</extracomment>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>required</source>
        <extracomment>&quot;Required&quot;</extracomment>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>help_title</source>
        <extracomment>&quot;Help&quot;</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>help_about_title</source>
        <extracomment>&quot;About %1&quot;</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_title</source>
        <extracomment>&quot;Privacy Policy&quot;</extracomment>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_subtitle</source>
        <extracomment>&quot;What information does %1 collect and use&quot;</extracomment>
        <translation>Welche Daten %1 erhebt und verwendet</translation>
    </message>
    <message>
        <source>help_about_version_title</source>
        <extracomment>&quot;Version&quot;</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>help_check_for_update_button_label</source>
        <extracomment>&quot;Check for update&quot;</extracomment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>help_about_gpl_licence_title</source>
        <extracomment>&quot;Licences&quot;</extracomment>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>help_about_contribute_translations_title</source>
        <extracomment>&quot;Contribute to the translation of %1&quot;</extracomment>
        <translation>Bei der Übersetzung von %1 mithelfen</translation>
    </message>
    <message>
        <source>help_troubleshooting_title</source>
        <extracomment>&quot;Troubleshooting&quot;</extracomment>
        <translation>Fehlerbehebung</translation>
    </message>
</context>
<context>
    <name>LdapSettingsLayout</name>
    <message>
        <source>settings_contacts_ldap_delete_confirmation_message</source>
        <extracomment>&quot;Delete LDAP server ?&quot;</extracomment>
        <translation>LDAP-Server löschen?</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_title</source>
        <extracomment>&quot;LDAP servers&quot;</extracomment>
        <translation>LDAP-Server</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_subtitle</source>
        <extracomment>&quot;Add your LDAP servers to be able to search in the magic search bar.&quot;</extracomment>
        <translation>Fügen Sie Ihre LDAP-Server hinzu, um sie über die Suchleiste zu durchsuchen.</translation>
    </message>
    <message>
        <source>delete_ldap_server_accessible_name</source>
        <extracomment>&quot;Delete LDAP server&quot;</extracomment>
        <translation>LDAP-Server löschen</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_success_toast</source>
        <extracomment>&quot;LDAP server has been saved&quot;</extracomment>
        <translation>Der LDAP-Server wurde gespeichert</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_error_toast</source>
        <extracomment>&quot;An error occurred, the LDAP configuration was not saved!&quot;</extracomment>
        <translation>Ein Fehler ist aufgetreten, die LDAP-Konfiguration wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_server_url_title</source>
        <extracomment>&quot;Server URL (can not be empty)&quot;</extracomment>
        <translation>Server-URL (Pflichtfeld)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_bind_dn_title</source>
        <extracomment>&quot;Bind DN&quot;</extracomment>
        <translation>Bind-DN</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_title</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_use_tls_title</source>
        <extracomment>&quot;Use TLS&quot;</extracomment>
        <translation>TLS verwenden</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_base_title</source>
        <extracomment>&quot;Research base (can not be empty)&quot;</extracomment>
        <translation>Suchbasis (Pflichtfeld)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_search_filter_title</source>
        <extracomment>&quot;Filter&quot;</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_max_results_title</source>
        <extracomment>&quot;Max results&quot;</extracomment>
        <translation>Höchstzahl der Ergebnisse</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_delay_title</source>
        <extracomment>&quot;Delay between two queries (in milliseconds)&quot;</extracomment>
        <translation>Pause zwischen zwei Anfragen (in Millisekunden)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_request_timeout_title</source>
        <extracomment>&quot;Timeout (in seconds)&quot;</extracomment>
        <translation>Zeitlimit (in Sekunden)</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_min_characters_title</source>
        <extracomment>&quot;Minimum number of characters for the query&quot;</extracomment>
        <translation>Mindestanzahl an Zeichen für die Anfrage</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_name_attributes_title</source>
        <extracomment>&quot;Name attributes&quot;</extracomment>
        <translation>Namensattribute</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_attributes_title</source>
        <extracomment>&quot;SIP attributes&quot;</extracomment>
        <translation>SIP-Attribute</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_sip_domain_title</source>
        <extracomment>&quot;SIP domain&quot;</extracomment>
        <translation>SIP-Domain</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_debug_title</source>
        <extracomment>&quot;Debug&quot;</extracomment>
        <translation>Debug</translation>
    </message>
    <message>
        <source>settings_contacts_ldap_password_dropped</source>
        <extracomment>&quot;The password was kept for another server URL or bind DN: type it again, or the server is saved without one.&quot;</extracomment>
        <translation>Das Passwort war für eine andere Server-URL oder einen anderen Bind-DN gespeichert: Geben Sie es erneut ein, sonst wird der Server ohne Passwort gespeichert.</translation>
    </message>
</context>
<context>
    <name>LoadingPopup</name>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_forgotten_password</source>
        <translation>Passwort vergessen?</translation>
    </message>
</context>
<context>
    <name>LoginLayout</name>
    <message>
        <source>help_about_title</source>
        <extracomment>&quot;About %1&quot;</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_title</source>
        <extracomment>&quot;Privacy Policy&quot;</extracomment>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>help_about_privacy_policy_link</source>
        <extracomment>&quot;Visit our privacy policy&quot;</extracomment>
        <translation>Unsere Datenschutzerklärung lesen</translation>
    </message>
    <message>
        <source>help_about_version_title</source>
        <extracomment>&quot;Version&quot;</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>help_about_licence_title</source>
        <extracomment>&quot;Licence&quot;</extracomment>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>help_about_copyright_title</source>
        <extracomment>&quot;Copyright&quot;</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>&quot;Close&quot;</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_no_account_yet</source>
        <extracomment>&quot;No account yet ?&quot;</extracomment>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <extracomment>&quot;Third-party SIP account&quot;</extracomment>
        <translation>SIP-Konto eines Drittanbieters</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning</source>
        <extracomment>&quot;Remote provisioning&quot;</extracomment>
        <translation>Fernkonfiguration</translation>
    </message>
    <message>
        <source>assistant_login_download_remote_config</source>
        <extracomment>&quot;Download a remote configuration&quot;</extracomment>
        <translation>Fernkonfiguration herunterladen</translation>
    </message>
    <message>
        <source>assistant_login_remote_provisioning_url</source>
        <extracomment>&quot;Please enter the setup link provided to you :&quot;</extracomment>
        <translation>Bitte geben Sie den Einrichtungslink ein, den Sie erhalten haben:</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>validate</source>
        <extracomment>&quot;Confirm&quot;</extracomment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>settings_advanced_remote_provisioning_url</source>
        <extracomment>&quot;Remote provisioning link&quot;</extracomment>
        <translation>Link zur Fernkonfiguration</translation>
    </message>
    <message>
        <source>default_account_connection_state_error_toast</source>
        <translation>Fehler bei der Anmeldung</translation>
    </message>
</context>
<context>
    <name>MagicSearchList</name>
    <message>
        <source>device_id</source>
        <translation>Telefon</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>unread</source>
        <translation>ungelesen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Team-Chat</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social Media</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live-Chat</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>unread chats</source>
        <translation>ungelesene Chats</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Orvelle for Linux</source>
        <translation>Orvelle für Linux</translation>
    </message>
    <message>
        <source>Calls: %1   ·   Messages: %2</source>
        <translation>Anrufe: %1   ·   Nachrichten: %2</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>New call</source>
        <translation>Neuer Anruf</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>information_popup_connexion_succeed_title</source>
        <extracomment>&quot;Connection succeed&quot;</extracomment>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>information_popup_connexion_succeed_message</source>
        <extracomment>&quot;You are logged in %1 mode&quot;</extracomment>
        <translation>Sie sind im Modus „%1“ angemeldet</translation>
    </message>
    <message>
        <source>interoperable</source>
        <extracomment>&quot;interoperable&quot;</extracomment>
        <translation>interoperabel</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_title</source>
        <extracomment>&quot;Call forwarded&quot;</extracomment>
        <translation>Anruf weitergeleitet</translation>
    </message>
    <message>
        <source>call_transfer_successful_toast_message</source>
        <extracomment>&quot;Your correspondent has been transferred to the selected contact&quot;</extracomment>
        <translation>Ihr Gesprächspartner wurde an den ausgewählten Kontakt weitergeleitet</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Saved&quot;</extracomment>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>information_popup_changes_saved</source>
        <extracomment>&quot;Changes have been saved&quot;</extracomment>
        <translation>Die Änderungen wurden gespeichert</translation>
    </message>
    <message>
        <source>oidc_connection_waiting_message</source>
        <extracomment>&quot;Trying to connect to single sign on on web page ...&quot;</extracomment>
        <translation>Verbindung zur Single-Sign-On-Seite im Browser wird hergestellt…</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindowRegisterCheckingPage</name>
    <message>
        <source>assistant_register_success_title</source>
        <extracomment>&quot;Account created&quot;</extracomment>
        <translation>Konto erstellt</translation>
    </message>
    <message>
        <source>assistant_register_success_message</source>
        <extracomment>&quot;The account has been created. You can now log in.&quot;</extracomment>
        <translation>Das Konto wurde erstellt. Sie können sich jetzt anmelden.</translation>
    </message>
    <message>
        <source>assistant_register_error_code</source>
        <extracomment>&quot;Error in validation code&quot;</extracomment>
        <translation>Fehler im Bestätigungscode</translation>
    </message>
</context>
<context>
    <name>MainWindowRegisterPage</name>
    <message>
        <source>captcha_validation_loading_message</source>
        <extracomment>&quot;Please validate the captcha on the web page&quot;</extracomment>
        <translation>Bitte bestätigen Sie das Captcha auf der Webseite</translation>
    </message>
    <message>
        <source>assistant_register_error_title</source>
        <extracomment>&quot;Error while creating&quot;</extracomment>
        <translation>Fehler beim Erstellen</translation>
    </message>
</context>
<context>
    <name>ManageParticipants</name>
    <message>
        <source>info_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_manage_participant_error_message</source>
        <extracomment>&quot;Error while setting participants !&quot;</extracomment>
        <translation>Fehler beim Ändern der Teilnehmer!</translation>
    </message>
    <message>
        <source>manage_participant_waiting_popup</source>
        <extracomment>&quot;Updating participants ...&quot;</extracomment>
        <translation>Teilnehmer werden aktualisiert …</translation>
    </message>
    <message>
        <source>group_infos_manage_participants</source>
        <extracomment>&quot;Participants&quot;</extracomment>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>apply_button_text</source>
        <extracomment>&quot;Apply&quot;</extracomment>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>MeetingForm</name>
    <message>
        <source>meeting_schedule_subject_hint</source>
        <extracomment>&quot;Add a title&quot;</extracomment>
        <translation>Titel hinzufügen</translation>
    </message>
    <message>
        <source>meeting_schedule_meeting_label</source>
        <extracomment>&quot;Meeting&quot;</extracomment>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>meeting_schedule_broadcast_label</source>
        <extracomment>&quot;Webinar&quot;</extracomment>
        <translation>Webinar</translation>
    </message>
    <message>
        <source>day_accessible_name</source>
        <extracomment>&quot;Day&quot;</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>start_time_accessible_name</source>
        <extracomment>&quot;Start time&quot;</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>end_time_accessible_name</source>
        <extracomment>&quot;End time&quot;</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>timezone_accessible_name</source>
        <extracomment>&quot;Timezone&quot;</extracomment>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>meeting_schedule_description_hint</source>
        <extracomment>&quot;Add a description&quot;</extracomment>
        <translation>Beschreibung hinzufügen</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>meeting_schedule_send_invitations_title</source>
        <extracomment>&quot;Send an invitation to participants&quot;</extracomment>
        <translation>Einladung an die Teilnehmer senden</translation>
    </message>
</context>
<context>
    <name>MeetingListView</name>
    <message>
        <source>meeting_info_cancelled</source>
        <translation>Besprechung abgesagt</translation>
    </message>
    <message>
        <source>meetings_list_no_meeting_for_today</source>
        <translation>Heute keine Besprechung</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <translation>Besprechung löschen</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_apply</source>
        <extracomment>&quot;Apply&quot;</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <extracomment>&quot;%1 selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%1 ausgewählter Teilnehmer</numerusform>
            <numerusform>%1 ausgewählte Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_creation_in_progress</source>
        <extracomment>&quot;Creation in progress…&quot;</extracomment>
        <translation>Wird erstellt…</translation>
    </message>
    <message>
        <source>meeting_schedule_title</source>
        <extracomment>&quot;New meeting&quot; / &quot;Meeting successfully created&quot;
----------
&quot;New meeting&quot;</extracomment>
        <translation>Neue Besprechung</translation>
    </message>
    <message>
        <source>meeting_info_created_toast</source>
        <translation>Besprechung erstellt</translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot; / &quot;Failed to create meeting!&quot;
----------
&quot;Error&quot; / &quot;Failed to update meeting !&quot;
----------
&quot;Error&quot; / &quot;Please fill the title and select at least one participant&quot;
----------
&quot;The end of the conference must be more recent than its beginning&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>meeting_failed_to_schedule_toast</source>
        <translation>Die Besprechung konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>create</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>saved</source>
        <extracomment>&quot;Saved&quot; / &quot;Meeting URI copied&quot;
----------
&quot;Saved&quot; / &quot;Meeting updated&quot;</extracomment>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>meeting_address_copied_to_clipboard_toast</source>
        <translation>Besprechungsadresse kopiert</translation>
    </message>
    <message>
        <source>export_conference_info_ics_tooltip</source>
        <extracomment>&quot;Export to ICS&quot;</extracomment>
        <translation>Als ICS exportieren</translation>
    </message>
    <message>
        <source>meeting_info_edit_accessible_name</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>meeting_info_delete</source>
        <extracomment>&quot;Delete meeting&quot;</extracomment>
        <translation>Besprechung löschen</translation>
    </message>
    <message>
        <source>meeting_info_share_accessible_name</source>
        <extracomment>&quot;Share&quot;</extracomment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>meeting_schedule_timezone_title</source>
        <extracomment>&quot;Timezone&quot;</extracomment>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>meeting_info_organizer_label</source>
        <extracomment>&quot;Organizer&quot;</extracomment>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>meeting_info_join_title</source>
        <extracomment>&quot;Join meeting&quot;</extracomment>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>meeting_info_updated_toast</source>
        <translation>Besprechung aktualisiert</translation>
    </message>
    <message>
        <source>meeting_schedule_edit_in_progress</source>
        <extracomment>&quot;Meeting update in progress…&quot;</extracomment>
        <translation>Besprechung wird aktualisiert…</translation>
    </message>
    <message>
        <source>meeting_failed_to_edit_toast</source>
        <translation>Die Besprechung konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>meetings_list_title</source>
        <extracomment>&quot;Meetings&quot;</extracomment>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>new_meeting_acccessibility_label</source>
        <extracomment>&quot;New meeting&quot;</extracomment>
        <translation>Neue Besprechung</translation>
    </message>
    <message>
        <source>meetings_search_hint</source>
        <extracomment>&quot;Find meeting&quot;</extracomment>
        <translation>Besprechung suchen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <extracomment>&quot;No result…&quot;</extracomment>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>meetings_empty_list</source>
        <extracomment>&quot;No meeting&quot;</extracomment>
        <translation>Keine Besprechung</translation>
    </message>
    <message>
        <source>meetings_add</source>
        <extracomment>&quot;Create meeting&quot;</extracomment>
        <translation>Besprechung erstellen</translation>
    </message>
    <message>
        <source>meetings_list_empty</source>
        <extracomment>&quot;No meeting&quot;</extracomment>
        <translation>Keine Besprechung</translation>
    </message>
    <message>
        <source>meeting_schedule_mandatory_field_not_filled_toast</source>
        <translation>Bitte einen Titel eingeben und mindestens einen Teilnehmer auswählen</translation>
    </message>
    <message>
        <source>meeting_schedule_duration_error_toast</source>
        <translation>Das Ende der Besprechung muss nach ihrem Beginn liegen</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_dialog_message</source>
        <extracomment>&quot;Would you like to cancel and delete this meeting?&quot;</extracomment>
        <translation>Möchten Sie diese Besprechung absagen und löschen?</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_dialog_message</source>
        <extracomment>&quot;Would you like to delete this meeting?&quot;</extracomment>
        <translation>Möchten Sie diese Besprechung löschen?</translation>
    </message>
    <message>
        <source>meeting_schedule_cancel_and_delete_action</source>
        <extracomment>&quot;Cancel and delete&quot;</extracomment>
        <translation>Absagen und löschen</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_only_action</source>
        <extracomment>&quot;Delete only&quot;</extracomment>
        <translation>Nur löschen</translation>
    </message>
    <message>
        <source>meeting_schedule_delete_action</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>back_action</source>
        <extracomment>&quot;Back&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>MeetingsSettingsLayout</name>
    <message>
        <source>settings_meetings_display_title</source>
        <extracomment>&quot;Display&quot;</extracomment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_title</source>
        <extracomment>&quot;Default display mode&quot;</extracomment>
        <translation>Standard-Anzeigemodus</translation>
    </message>
    <message>
        <source>settings_meetings_default_layout_subtitle</source>
        <extracomment>&quot;How participants are displayed in meetings&quot;</extracomment>
        <translation>Wie Teilnehmende in Besprechungen angezeigt werden</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_title</source>
        <extracomment>&quot;Show past meetings&quot;</extracomment>
        <translation>Vergangene Besprechungen anzeigen</translation>
    </message>
    <message>
        <source>settings_meetings_show_past_meetings_subtitle</source>
        <extracomment>&quot;Display past meetings in the meeting list&quot;</extracomment>
        <translation>Vergangene Besprechungen in der Besprechungsliste anzeigen</translation>
    </message>
</context>
<context>
    <name>MessageImdnStatusInfos</name>
    <message>
        <source>message_details_status_title</source>
        <extracomment>&quot;Message status&quot;</extracomment>
        <translation>Nachrichtenstatus</translation>
    </message>
</context>
<context>
    <name>MessageReactionsInfos</name>
    <message>
        <source>message_details_reactions_title</source>
        <extracomment>&quot;Reactions&quot;</extracomment>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>click_to_delete_reaction_info</source>
        <extracomment>&quot;Click to delete&quot;</extracomment>
        <translation>Zum Löschen klicken</translation>
    </message>
</context>
<context>
    <name>MessageSharedFilesInfos</name>
    <message>
        <source>no_shared_medias</source>
        <extracomment>&quot;No media&quot;</extracomment>
        <translation>Keine Medien</translation>
    </message>
    <message>
        <source>no_shared_documents</source>
        <extracomment>&quot;No document&quot;</extracomment>
        <translation>Keine Dokumente</translation>
    </message>
</context>
<context>
    <name>MultimediaSettings</name>
    <message>
        <source>choose_something_accessible_name</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>device_volume_accessible_name</source>
        <translation>Lautstärke: %1</translation>
    </message>
    <message>
        <source>multimedia_settings_ringer_title</source>
        <translation>Klingelton – eingehende Anrufe</translation>
    </message>
    <message>
        <source>multimedia_settings_speaker_title</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>multimedia_settings_microphone_title</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>multimedia_settings_camera_title</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsLayout</name>
    <message>
        <source>settings_network_title</source>
        <extracomment>&quot;Network&quot;</extracomment>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>settings_network_allow_ipv6</source>
        <extracomment>&quot;Enable IPv6&quot;</extracomment>
        <translation>IPv6 aktivieren</translation>
    </message>
</context>
<context>
    <name>NewCallForm</name>
    <message>
        <source>call_start_group_call_title</source>
        <extracomment>&quot;Group call&quot;</extracomment>
        <translation>Gruppenanruf</translation>
    </message>
    <message>
        <source>call_transfer_active_calls_label</source>
        <extracomment>&quot;Ongoing call&quot;</extracomment>
        <translation>Laufender Anruf</translation>
    </message>
</context>
<context>
    <name>NewChatForm</name>
    <message>
        <source>chat_start_group_chat_title</source>
        <extracomment>&quot;New group&quot;</extracomment>
        <translation>Neue Gruppe</translation>
    </message>
</context>
<context>
    <name>NotificationReceivedCall</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>call_audio_incoming</source>
        <extracomment>&quot;Incoming call&quot;</extracomment>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>dialog_accept</source>
        <extracomment>&quot;Accept&quot;</extracomment>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>dialog_deny</source>
        <extracomment>&quot;Decline&quot;</extracomment>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>NumericPad</name>
    <message>
        <source>call_accessible_name</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>erase_accessible_name</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>numpad_longpress_accessible_name</source>
        <translation>%1, lange drücken: %2</translation>
    </message>
</context>
<context>
    <name>NumericPadPopup</name>
    <message>
        <source>numeric_pad_accessible_name</source>
        <extracomment>&quot;Numeric Pad&quot;</extracomment>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>close_numeric_pad_accessible_name</source>
        <extracomment>&quot;Close numeric pad&quot;</extracomment>
        <translation>Ziffernblock schließen</translation>
    </message>
</context>
<context>
    <name>OIDCModel</name>
    <message>
        <source>oidc_authentication_request_temporary_credentials_message</source>
        <translation>Temporäre Zugangsdaten werden angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_request_authorization_message</source>
        <translation>Autorisierung wird angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_request_token_message</source>
        <translation>Zugriffstoken wird angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_token_message</source>
        <translation>Zugriffstoken wird erneuert</translation>
    </message>
    <message>
        <source>oidc_authentication_network_error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>oidc_authentication_server_error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>oidc_authentication_token_not_found_error</source>
        <translation>OAuth-Token nicht gefunden</translation>
    </message>
    <message>
        <source>oidc_authentication_token_secret_not_found_error</source>
        <translation>OAuth-Token-Geheimnis nicht gefunden</translation>
    </message>
    <message>
        <source>oidc_authentication_callback_not_verified_error</source>
        <translation>OAuth-Rückruf nicht verifiziert</translation>
    </message>
    <message>
        <source>OAuthHttpServerReplyHandler is not listening</source>
        <translation>Der lokale OAuth-Antwortserver ist nicht empfangsbereit</translation>
    </message>
    <message>
        <source>oidc_authentication_empty_reply_error</source>
        <translation>Die OIDC-Antwort ist leer</translation>
    </message>
    <message>
        <source>oidc_authentication_no_auth_found_in_config_error</source>
        <translation>Kein Autorisierungsendpunkt in der OpenID-Konfiguration gefunden</translation>
    </message>
    <message>
        <source>oidc_authentication_no_token_found_in_config_error</source>
        <translation>Kein Token-Endpunkt in der OpenID-Konfiguration gefunden</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_page_error</source>
        <translation>Die Anmeldeseite des Anbieters wird nicht über HTTPS ausgeliefert</translation>
    </message>
    <message>
        <source>oidc_authentication_request_auth_message</source>
        <translation>Autorisierung im Browser wird angefordert</translation>
    </message>
    <message>
        <source>oidc_authentication_not_authenticated_message</source>
        <translation>Nicht authentifiziert</translation>
    </message>
    <message>
        <source>oidc_authentication_temporary_credentials_message</source>
        <translation>Temporäre Zugangsdaten erhalten</translation>
    </message>
    <message>
        <source>oidc_authentication_granted_message</source>
        <translation>Authentifizierung erteilt</translation>
    </message>
    <message>
        <source>oidc_authentication_refresh_message</source>
        <translation>Token wird erneuert</translation>
    </message>
    <message>
        <source>oidc_authentication_timeout_message</source>
        <translation>Zeitüberschreitung: nicht authentifiziert</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_discovery_error</source>
        <translation>Die OpenID-Konfiguration des Anbieters wird nicht über HTTPS ausgeliefert</translation>
    </message>
    <message>
        <source>oidc_authentication_insecure_token_endpoint_error</source>
        <translation>Der Token-Endpunkt des Anbieters wird nicht über HTTPS ausgeliefert</translation>
    </message>
    <message>
        <source>oidc_authentication_client_refused_error</source>
        <translation>Der Anbieter hat die Client-Zugangsdaten von Orvelle abgelehnt</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantActionDialog</name>
    <message>
        <source>Review settings</source>
        <translation>Einstellungen prüfen</translation>
    </message>
    <message>
        <source>Apply reviewed settings</source>
        <translation>Geprüfte Einstellungen anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantComposer</name>
    <message>
        <source>Review AI sharing to send messages or use voice.</source>
        <translation>Prüfen Sie die KI-Freigabe, um Nachrichten zu senden oder Sprache zu nutzen.</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Aufnahme pausieren</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Pause upload</source>
        <translation>Hochladen pausieren</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Anhang entfernen</translation>
    </message>
    <message>
        <source>Downloading file…</source>
        <translation>Datei wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write to Assistant…</source>
        <translation>An den Assistenten schreiben…</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Emoji auswählen</translation>
    </message>
    <message>
        <source>Add to Assistant</source>
        <translation>Zum Assistenten hinzufügen</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Datei auswählen…</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Up to 500 MB · one file</source>
        <translation>Bis zu 500 MB · eine Datei</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Sprachnachricht aufnehmen</translation>
    </message>
    <message>
        <source>Enter to send · Shift+Enter for new line</source>
        <translation>Eingabe zum Senden · Umschalt+Eingabe für neue Zeile</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send to Assistant</source>
        <translation>An den Assistenten senden</translation>
    </message>
    <message>
        <source>Message is too long. </source>
        <translation>Die Nachricht ist zu lang. </translation>
    </message>
    <message>
        <source>%1 / 8,000 bytes · AI can make mistakes. Review proposed changes.</source>
        <translation>%1 / 8.000 Bytes · KI kann Fehler machen. Prüfen Sie vorgeschlagene Änderungen.</translation>
    </message>
    <message>
        <source>Connecting to Assistant… You can write once it is connected.</source>
        <translation>Verbindung zum Assistenten wird hergestellt… Sie können schreiben, sobald die Verbindung steht.</translation>
    </message>
    <message>
        <source>Connect Assistant to write a message.</source>
        <translation>Verbinden Sie den Assistenten, um eine Nachricht zu schreiben.</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantDeletion</name>
    <message>
        <source>Delete this conversation?</source>
        <translation>Diese Unterhaltung löschen?</translation>
    </message>
    <message>
        <source>The conversation and its messages are removed from Assistant. This cannot be undone.</source>
        <translation>Die Unterhaltung und ihre Nachrichten werden aus dem Assistenten entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantMedia</name>
    <message>
        <source>Video from %1</source>
        <translation>Video von %1</translation>
    </message>
    <message>
        <source>Audio from %1</source>
        <translation>Audio von %1</translation>
    </message>
    <message>
        <source>Image from %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <source>Load video</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>Load audio</source>
        <translation>Audio laden</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Vorschau nicht verfügbar</translation>
    </message>
    <message>
        <source>Loading video…</source>
        <translation>Video wird geladen…</translation>
    </message>
    <message>
        <source>Loading media…</source>
        <translation>Medium wird geladen…</translation>
    </message>
    <message>
        <source>Loading audio…</source>
        <translation>Audio wird geladen…</translation>
    </message>
    <message>
        <source>Loading image…</source>
        <translation>Bild wird geladen…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>This media could not be displayed. Try opening the file.</source>
        <translation>Dieses Medium konnte nicht angezeigt werden. Versuchen Sie, die Datei zu öffnen.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Retry preview</source>
        <translation>Vorschau erneut versuchen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Website öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantMessage</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Review proposed settings</source>
        <translation>Vorgeschlagene Einstellungen prüfen</translation>
    </message>
    <message>
        <source>Workflow plan</source>
        <translation>Workflow-Plan</translation>
    </message>
    <message>
        <source> · Setup required</source>
        <translation> · Einrichtung erforderlich</translation>
    </message>
    <message>
        <source>Open workflow draft</source>
        <translation>Workflow-Entwurf öffnen</translation>
    </message>
    <message>
        <source>Open agent setup</source>
        <translation>Agent-Einrichtung öffnen</translation>
    </message>
    <message>
        <source>Saving and activation are separate.</source>
        <translation>Speichern und Aktivieren sind getrennte Schritte.</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message>
        <source>Select message text</source>
        <translation>Nachrichtentext auswählen</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Nachrichtenaktionen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantOptions</name>
    <message>
        <source>Conversation actions</source>
        <translation>Aktionen der Unterhaltung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Retry unsent</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantPreview</name>
    <message>
        <source>This image could not be displayed. Try opening the file.</source>
        <translation>Dieses Bild konnte nicht angezeigt werden. Versuchen Sie, die Datei zu öffnen.</translation>
    </message>
    <message>
        <source>This media format could not be played. Try opening the file.</source>
        <translation>Dieses Medienformat konnte nicht abgespielt werden. Versuchen Sie, die Datei zu öffnen.</translation>
    </message>
    <message>
        <source>Media preview</source>
        <translation>Medienvorschau</translation>
    </message>
    <message>
        <source>Audio preview</source>
        <translation>Audiovorschau</translation>
    </message>
    <message>
        <source>Press Play to watch</source>
        <translation>Zum Ansehen auf Abspielen tippen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Retry preview</source>
        <translation>Vorschau erneut versuchen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Website öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cancel preview</source>
        <translation>Vorschau abbrechen</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Vorschau schließen</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantRecorder</name>
    <message>
        <source>Voice</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Record up to 5 minutes. Preview before attaching.</source>
        <translation>Nehmen Sie bis zu 5 Minuten auf. Hören Sie vor dem Anhängen hinein.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Allow microphone…</source>
        <translation>Mikrofon erlauben…</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Pause preview</source>
        <translation>Vorschau pausieren</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>High quality · 48 kHz WAV · Stays on this computer until Send</source>
        <translation>Hohe Qualität · 48-kHz-WAV · Bleibt bis zum Senden auf diesem Computer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantReportDialog</name>
    <message>
        <source>Report Assistant reply</source>
        <translation>Antwort des Assistenten melden</translation>
    </message>
    <message>
        <source>Choose the reply and tell us what needs attention.</source>
        <translation>Wählen Sie die Antwort und sagen Sie uns, was nicht stimmt.</translation>
    </message>
    <message>
        <source>Reply to report</source>
        <translation>Zu meldende Antwort</translation>
    </message>
    <message>
        <source>Report reason</source>
        <translation>Grund der Meldung</translation>
    </message>
    <message>
        <source>Incorrect answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Unsafe content</source>
        <translation>Gefährlicher Inhalt</translation>
    </message>
    <message>
        <source>Inappropriate content</source>
        <translation>Unangemessener Inhalt</translation>
    </message>
    <message>
        <source>Privacy concern</source>
        <translation>Datenschutzbedenken</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Details (optional)</source>
        <translation>Details (optional)</translation>
    </message>
    <message>
        <source>%1 / 2000 bytes</source>
        <translation>%1 / 2000 Bytes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Meldung senden</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantSharing</name>
    <message>
        <source>AI sharing</source>
        <translation>KI-Freigabe</translation>
    </message>
    <message>
        <source>Assistant shares your messages and relevant CRM information with OpenRouter&apos;s AI providers, and voice audio with Google Gemini, to answer and perform requested tasks. AI credit may be charged. Files you send are stored in this chat and shared with your connected Assistant to prepare a reply. Review results before applying changes.</source>
        <translation>Der Assistent teilt Ihre Nachrichten und relevante CRM-Informationen mit den KI-Anbietern von OpenRouter und Sprachaudio mit Google Gemini, um zu antworten und angeforderte Aufgaben auszuführen. Dabei können KI-Guthaben berechnet werden. Von Ihnen gesendete Dateien werden in diesem Chat gespeichert und mit Ihrem verbundenen Assistenten geteilt, um eine Antwort vorzubereiten. Prüfen Sie die Ergebnisse, bevor Sie Änderungen anwenden.</translation>
    </message>
    <message>
        <source>You can turn sharing off at any time. Requests already sent may still finish.</source>
        <translation>Sie können die Freigabe jederzeit ausschalten. Bereits gesendete Anfragen werden möglicherweise noch abgeschlossen.</translation>
    </message>
    <message>
        <source>Assistant notifications</source>
        <translation>Benachrichtigungen des Assistenten</translation>
    </message>
    <message>
        <source>Turn off AI sharing</source>
        <translation>KI-Freigabe ausschalten</translation>
    </message>
    <message>
        <source>Allow AI sharing</source>
        <translation>KI-Freigabe erlauben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantSidebar</name>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Your business conversations with AI</source>
        <translation>Ihre geschäftlichen Unterhaltungen mit KI</translation>
    </message>
    <message>
        <source>Search conversations</source>
        <translation>Unterhaltungen durchsuchen</translation>
    </message>
    <message>
        <source>+ New conversation</source>
        <translation>+ Neue Unterhaltung</translation>
    </message>
    <message>
        <source>Conversation type</source>
        <translation>Art der Unterhaltung</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Alle Unterhaltungen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Unterhaltung auswählen</translation>
    </message>
    <message>
        <source>Voice conversation</source>
        <translation>Sprachunterhaltung</translation>
    </message>
    <message>
        <source>Assistant conversation</source>
        <translation>Unterhaltung mit dem Assistenten</translation>
    </message>
    <message>
        <source>unread replies</source>
        <translation>ungelesene Antworten</translation>
    </message>
    <message>
        <source>No matching conversations</source>
        <translation>Keine passenden Unterhaltungen</translation>
    </message>
    <message>
        <source>Your conversations will appear here</source>
        <translation>Ihre Unterhaltungen erscheinen hier</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Load more conversations</source>
        <translation>Weitere Unterhaltungen laden</translation>
    </message>
</context>
<context>
    <name>OrvelleAssistantVoicePanel</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Start voice</source>
        <translation>Sprache starten</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Unterbrechen</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Tap to connect</source>
        <translation>Zum Verbinden tippen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>End voice</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>OrvelleConversationSelection</name>
    <message>
        <source>This removes the selected conversations for you. Other participants keep their copies.</source>
        <translation>Dadurch werden die ausgewählten Unterhaltungen für Sie entfernt. Die anderen Teilnehmer behalten ihre Kopien.</translation>
    </message>
    <message>
        <source>Finish selecting</source>
        <translation>Auswahl beenden</translation>
    </message>
    <message>
        <source>Select conversations</source>
        <translation>Unterhaltungen auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Select all loaded conversations</source>
        <translation>Alle geladenen Unterhaltungen auswählen</translation>
    </message>
    <message>
        <source>Select all conversations</source>
        <translation>Alle Unterhaltungen auswählen</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>Wird gelöscht…</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Mark selected as read</source>
        <translation>Auswahl als gelesen markieren</translation>
    </message>
    <message>
        <source>Delete selected conversations</source>
        <translation>Ausgewählte Unterhaltungen löschen</translation>
    </message>
    <message>
        <source>Refresh conversations</source>
        <translation>Unterhaltungen aktualisieren</translation>
    </message>
    <message>
        <source>Select all applies to loaded results.</source>
        <translation>„Alle auswählen“ gilt nur für geladene Ergebnisse.</translation>
    </message>
    <message>
        <source>Delete 1 conversation?</source>
        <translation>1 Unterhaltung löschen?</translation>
    </message>
    <message>
        <source>Delete %1 conversations?</source>
        <translation>%1 Unterhaltungen löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Conversation list actions</source>
        <translation>Aktionen der Unterhaltungsliste</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>Select all loaded</source>
        <translation>Alle geladenen auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>OrvelleSupervisorPage</name>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>AI sharing</source>
        <translation>KI-Freigabe</translation>
    </message>
    <message>
        <source>Refresh conversation</source>
        <translation>Unterhaltung aktualisieren</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Unterhaltung löschen</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Aktionen der Unterhaltung</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Connect Assistant</source>
        <translation>Assistent verbinden</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Ältere Nachrichten laden</translation>
    </message>
    <message>
        <source>How can I help with your business?</source>
        <translation>Wie kann ich Ihrem Unternehmen helfen?</translation>
    </message>
    <message>
        <source>↓ Latest messages</source>
        <translation>↓ Neueste Nachrichten</translation>
    </message>
    <message>
        <source>Save Assistant attachment</source>
        <translation>Anhang des Assistenten speichern</translation>
    </message>
    <message>
        <source>Choose an Assistant attachment</source>
        <translation>Anhang für den Assistenten auswählen</translation>
    </message>
    <message>
        <source>Supported files (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)</source>
        <translation>Unterstützte Dateien (*.jpg *.jpeg *.png *.webp *.heic *.heif *.mp4 *.mov *.pdf *.txt *.csv *.wav *.mp3)</translation>
    </message>
</context>
<context>
    <name>ParticipantListPanel</name>
    <message>
        <source>conference_participants_list_title</source>
        <extracomment>&quot;Participants (%1)&quot;</extracomment>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message numerus="yes">
        <source>group_call_participant_selected</source>
        <extracomment>&quot;%n selected participant(s)&quot;</extracomment>
        <translation>
            <numerusform>%n Teilnehmer ausgewählt</numerusform>
            <numerusform>%n Teilnehmer ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>meeting_schedule_add_participants_title</source>
        <extracomment>&quot;Add participants&quot;</extracomment>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>conference_share_link_title</source>
        <extracomment>&quot;Share meeting link&quot;</extracomment>
        <translation>Besprechungslink teilen</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>meeting_participant_is_admin_label</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>meeting_add_participants_title</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
</context>
<context>
    <name>PhoneNumberInput</name>
    <message>
        <source>prefix_phone_number_accessible_name</source>
        <translation>%1, Vorwahl</translation>
    </message>
    <message>
        <source>number_phone_number_accessible_name</source>
        <translation>%1, Nummer</translation>
    </message>
</context>
<context>
    <name>PopupButton</name>
    <message>
        <source>open_popup_panel_accessible_name</source>
        <translation>%1-Popup öffnen</translation>
    </message>
    <message>
        <source>close_popup_panel_accessible_name</source>
        <extracomment>&quot;Open %1 popup&quot; / &quot;Close %1 popup&quot;</extracomment>
        <translation>%1-Popup schließen</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>contact_presence_reset_status</source>
        <extracomment>&quot;Reset status&quot;</extracomment>
        <translation>Status zurücksetzen</translation>
    </message>
    <message>
        <source>contact_presence_custom_status</source>
        <extracomment>&quot;Custom status&quot;</extracomment>
        <translation>Eigener Status</translation>
    </message>
    <message>
        <source>contact_presence_button_set_custom_status</source>
        <extracomment>&quot;Set&quot;</extracomment>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>contact_presence_button_edit_custom_status</source>
        <extracomment>&quot;Edit&quot;</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>contact_presence_button_delete_custom_status</source>
        <extracomment>&quot;Delete&quot;</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PresenceNoteLayout</name>
    <message>
        <source>contact_presence_note_title</source>
        <extracomment>&quot;Custom message&quot;</extracomment>
        <translation>Eigene Nachricht</translation>
    </message>
</context>
<context>
    <name>PresenceSetCustomStatus</name>
    <message>
        <source>contact_presence_button_set_custom_status_title</source>
        <extracomment>&quot;Set a custom status message&quot;</extracomment>
        <translation>Eigene Statusmeldung festlegen</translation>
    </message>
    <message>
        <source>contact_presence_button_save_custom_status</source>
        <extracomment>&quot;Save&quot;</extracomment>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>media_encryption_none</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>media_encryption_srtp</source>
        <translation>SRTP</translation>
    </message>
    <message>
        <source>media_encryption_post_quantum</source>
        <translation>Post-Quanten-ZRTP</translation>
    </message>
    <message>
        <source>media_encryption_dtls</source>
        <translation>DTLS</translation>
    </message>
    <message>
        <source>message_state_idle</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>message_state_in_progress</source>
        <translation>Zustellung läuft</translation>
    </message>
    <message>
        <source>message_state_delivered</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>message_state_not_delivered</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>message_state_file_transfer_error</source>
        <translation>Datei konnte nicht vom Server geladen werden</translation>
    </message>
    <message>
        <source>message_state_file_transfer_done</source>
        <translation>Dateiübertragung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>message_state_delivered_to_user</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>message_state_displayed</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>message_state_file_transfer__in_progress</source>
        <translation>Dateiübertragung läuft</translation>
    </message>
    <message>
        <source>message_state_pending_delivery</source>
        <translation>Zustellung ausstehend</translation>
    </message>
    <message>
        <source>message_state_file_transfer_cancelling</source>
        <translation>Dateiübertragung abgebrochen</translation>
    </message>
    <message>
        <source>conference_layout_grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>conference_layout_active_speaker</source>
        <translation>Aktiver Sprecher</translation>
    </message>
    <message>
        <source>conference_layout_audio_only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>Eingehend</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>record_export_error_message</source>
        <translation>Die Aufnahme konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>record_delete_confirmation_message</source>
        <translation>Diese Aufnahme löschen?</translation>
    </message>
    <message>
        <source>record_list_title</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>record_list_search_hint</source>
        <translation>Aufnahme suchen</translation>
    </message>
    <message>
        <source>list_filter_no_result_found</source>
        <translation>Kein Ergebnis…</translation>
    </message>
    <message>
        <source>record_list_empty</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <source>back_previous_menu_accessible_name</source>
        <translation>Zurück zum vorherigen Menü</translation>
    </message>
    <message>
        <source>record_export_accessible_name</source>
        <translation>Aufnahme exportieren</translation>
    </message>
    <message>
        <source>record_delete_accessible_name</source>
        <translation>Diese Aufnahme löschen</translation>
    </message>
</context>
<context>
    <name>RegisterCheckingPage</name>
    <message>
        <source>email</source>
        <extracomment>&quot;email&quot; / &quot;phone number&quot;</extracomment>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>phone_number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>confirm_register_title</source>
        <extracomment>&quot;Register | Confirm your %1&quot;</extracomment>
        <translation>Registrierung | %1 bestätigen</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_explanation</source>
        <extracomment>&quot;We have sent you a verification code to your %1 %2&lt;br&gt;Please enter it below&quot;</extracomment>
        <translation>Wir haben einen Bestätigungscode an Ihre %1 %2 gesendet.&lt;br&gt;Bitte geben Sie ihn unten ein</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_did_not_receive_code</source>
        <extracomment>&quot;Didn&apos;t receive the code?&quot;</extracomment>
        <translation>Keinen Code erhalten?</translation>
    </message>
    <message>
        <source>assistant_account_creation_confirmation_resend_code</source>
        <extracomment>&quot;Resend code&quot;</extracomment>
        <translation>Code erneut senden</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>assistant_account_create_missing_password_error</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>assistant_account_create_confirm_password_error</source>
        <extracomment>&quot;Passwords do not match&quot;</extracomment>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_username_error</source>
        <extracomment>&quot;Please enter a username&quot;</extracomment>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_number_error</source>
        <extracomment>&quot;Please enter a phone number&quot;</extracomment>
        <translation>Bitte geben Sie eine Telefonnummer ein</translation>
    </message>
    <message>
        <source>assistant_account_create_missing_email_error</source>
        <extracomment>&quot;Please enter an email&quot;</extracomment>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>assistant_already_have_an_account</source>
        <extracomment>&quot;Already have an account ?&quot;</extracomment>
        <translation>Sie haben bereits ein Konto?</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>assistant_account_register_with_phone_number</source>
        <extracomment>&quot;Register with a phone number&quot; / &quot;Register with email&quot;</extracomment>
        <translation>Mit Telefonnummer registrieren</translation>
    </message>
    <message>
        <source>assistant_account_register_with_email</source>
        <translation>Per E-Mail registrieren</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>domain</source>
        <extracomment>&quot;Domain&quot;</extracomment>
        <translation>Domain</translation>
    </message>
    <message>
        <source>phone_number</source>
        <extracomment>&quot;Phone number&quot;</extracomment>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>email</source>
        <extracomment>&quot;Email&quot;</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>assistant_account_register_password_confirmation</source>
        <extracomment>&quot;Password confirmation&quot;</extracomment>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>assistant_dialog_cgu_and_privacy_policy_message</source>
        <extracomment>&quot;I accept the %1 and the %2&quot;</extracomment>
        <translation>Ich akzeptiere die %1 und die %2</translation>
    </message>
    <message>
        <source>assistant_dialog_general_terms_label</source>
        <extracomment>&quot;terms of use&quot;</extracomment>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>assistant_dialog_privacy_policy_label</source>
        <extracomment>&quot;privacy policy&quot;</extracomment>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>assistant_account_create</source>
        <extracomment>&quot;Create&quot;</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_title</source>
        <extracomment>&quot;Phone number validation not available&quot;</extracomment>
        <translation>Bestätigung per Telefon nicht verfügbar</translation>
    </message>
    <message>
        <source>phone_number_validation_not_available_text</source>
        <extracomment>&quot;Phone number validation is not available, please use email account creation process&quot;</extracomment>
        <translation>Die Bestätigung per Telefonnummer ist nicht verfügbar. Bitte erstellen Sie Ihr Konto mit einer E-Mail-Adresse</translation>
    </message>
    <message>
        <source>register_with_email_button</source>
        <extracomment>&quot;Register with an email&quot;</extracomment>
        <translation>Mit E-Mail-Adresse registrieren</translation>
    </message>
    <message>
        <source>assistant_register_unknown_country_code_error</source>
        <translation>Für die Ländervorwahl %1 ist kein Rufnummernplan bekannt.</translation>
    </message>
</context>
<context>
    <name>RingtoneSetting</name>
    <message>
        <source>Unable to preview this audio. Check your speakers or choose another WAV or MKV file.</source>
        <translation>Diese Audiodatei kann nicht abgespielt werden. Prüfen Sie Ihre Lautsprecher oder wählen Sie eine andere WAV- oder MKV-Datei.</translation>
    </message>
    <message>
        <source>Choose ringtone audio</source>
        <translation>Klingelton-Audio wählen</translation>
    </message>
    <message>
        <source>Audio files (*.wav *.mkv)</source>
        <translation>Audiodateien (*.wav *.mkv)</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>WAV-Audio (*.wav)</translation>
    </message>
    <message>
        <source>MKV audio (*.mkv)</source>
        <translation>MKV-Audio (*.mkv)</translation>
    </message>
    <message>
        <source>Choose audio</source>
        <translation>Audiodatei wählen</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Current ringtone</source>
        <translation>Aktueller Klingelton</translation>
    </message>
    <message>
        <source>Playing preview…</source>
        <translation>Wird abgespielt…</translation>
    </message>
    <message>
        <source>%1 available ringtones</source>
        <translation>%1 Klingeltöne verfügbar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Stop ringtone preview</source>
        <translation>Wiedergabe des Klingeltons stoppen</translation>
    </message>
    <message>
        <source>Play ringtone preview</source>
        <translation>Klingelton probehören</translation>
    </message>
    <message>
        <source>Choose ringtone audio file</source>
        <translation>Audiodatei für den Klingelton wählen</translation>
    </message>
    <message>
        <source>Ringtone selected. Select Save to use it for incoming calls.</source>
        <translation>Klingelton ausgewählt. Speichern Sie, um ihn für eingehende Anrufe zu verwenden.</translation>
    </message>
    <message>
        <source>Pick a ringtone or choose your own WAV / MKV file (up to 20 MB). Preview, then Save.</source>
        <translation>Wählen Sie einen Klingelton oder Ihre eigene WAV-/MKV-Datei (bis 20 MB). Probehören und dann speichern.</translation>
    </message>
</context>
<context>
    <name>SIPLoginPage</name>
    <message>
        <source>return_accessible_name</source>
        <extracomment>&quot;Return&quot;</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>assistant_login_third_party_sip_account_title</source>
        <extracomment>&quot;Third-party SIP account&quot;</extracomment>
        <translation>SIP-Konto eines Drittanbieters</translation>
    </message>
    <message>
        <source>assistant_no_account_yet</source>
        <extracomment>&quot;No account yet ?&quot;</extracomment>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>assistant_account_register</source>
        <extracomment>&quot;Register&quot;</extracomment>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_notice</source>
        <extracomment>&quot;Some features such as group chats, video conferencing, etc. require a %1 account.

These features will be hidden if you use a third-party SIP account.

To enable them, please contact your provider.&quot;</extracomment>
        <translation>Einige Funktionen wie Gruppenchats oder Videokonferenzen erfordern ein %1-Konto.

Diese Funktionen werden ausgeblendet, wenn Sie ein SIP-Konto eines Drittanbieters verwenden.

Wenden Sie sich an Ihren Anbieter, um sie freizuschalten.</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_create_kestrova_account</source>
        <extracomment>&quot;Create a kestrova account&quot;</extracomment>
        <translation>Ein kestrova-Konto erstellen</translation>
    </message>
    <message>
        <source>assistant_third_party_sip_account_warning_ok</source>
        <extracomment>&quot;I understand&quot;</extracomment>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_username</source>
        <extracomment>&quot;Please enter a username&quot;</extracomment>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <extracomment>&quot;Please enter a password&quot;</extracomment>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_domain</source>
        <extracomment>&quot;Please enter a domain&quot;</extracomment>
        <translation>Bitte geben Sie eine Domain ein</translation>
    </message>
    <message>
        <source>username</source>
        <extracomment>&quot;Username&quot;</extracomment>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <extracomment>&quot;%1 mandatory&quot;</extracomment>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>password</source>
        <extracomment>&quot;Password&quot;</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>sip_address_domain</source>
        <extracomment>&quot;Domain&quot;</extracomment>
        <translation>Domain</translation>
    </message>
    <message>
        <source>sip_address_domain_tooltip</source>
        <extracomment>&quot;SIP identity domain (e.g: %1)&quot;</extracomment>
        <translation>Domain der SIP-Identität (z. B. %1)</translation>
    </message>
    <message>
        <source>sip_address_display_name</source>
        <extracomment>&quot;Display name&quot;</extracomment>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>transport</source>
        <extracomment>&quot;Transport&quot;</extracomment>
        <translation>Transport</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <extracomment>&quot;Connection&quot;</extracomment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>login_advanced_parameters_label</source>
        <extracomment>&quot;Advanced parameters&quot;</extracomment>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>login_id</source>
        <extracomment>&quot;Authentication ID (if different)&quot;</extracomment>
        <translation>Authentifizierungs-ID (falls abweichend)</translation>
    </message>
    <message>
        <source>login_registrar_uri</source>
        <extracomment>&quot;Registrar URI&quot;</extracomment>
        <translation>Registrar-URI</translation>
    </message>
    <message>
        <source>login_proxy_server_url</source>
        <extracomment>&quot;Outbound SIP Proxy URI&quot;</extracomment>
        <translation>URI des ausgehenden SIP-Proxys</translation>
    </message>
    <message>
        <source>login_proxy_server_url_tooltip</source>
        <extracomment>&quot;If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it.&quot;</extracomment>
        <translation>Ist dieses Feld ausgefüllt, wird der ausgehende Proxy automatisch aktiviert. Lassen Sie es leer, um ihn zu deaktivieren.</translation>
    </message>
</context>
<context>
    <name>ScreencastSettings</name>
    <message>
        <source>screencast_settings_choose_window_text</source>
        <translation>Wählen Sie den Bildschirm oder das Fenster, das Sie mit den anderen Teilnehmern teilen möchten.</translation>
    </message>
    <message>
        <source>screencast_settings_all_screen_label</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>screencast_settings_one_window_label</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>screencast_settings_screen</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>search_bar_accessible_name</source>
        <translation>Suchleiste: %1</translation>
    </message>
    <message>
        <source>open_dialer_acccessibility_label</source>
        <translation>Wähltastatur öffnen</translation>
    </message>
    <message>
        <source>clear_text_input_acccessibility_label</source>
        <translation>Eingabe löschen</translation>
    </message>
</context>
<context>
    <name>SecurityModePage</name>
    <message>
        <source>manage_account_choose_mode_title</source>
        <extracomment>&quot;Choose your mode&quot;</extracomment>
        <translation>Wählen Sie Ihren Modus</translation>
    </message>
    <message>
        <source>manage_account_choose_mode_message</source>
        <extracomment>&quot;You can change the mode later.&quot;</extracomment>
        <translation>Sie können den Modus später ändern.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_title</source>
        <extracomment>&quot;End to end encryption&quot;</extracomment>
        <translation>Ende-zu-Ende-Verschlüsselung</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_default_summary</source>
        <extracomment>&quot;This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications.&quot;</extracomment>
        <translation>Dieser Modus garantiert die Vertraulichkeit all Ihrer Kommunikation. Unsere Ende-zu-Ende-Verschlüsselung sorgt für maximale Sicherheit.</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_title</source>
        <extracomment>&quot;Interoperable&quot;</extracomment>
        <translation>Interoperabel</translation>
    </message>
    <message>
        <source>manage_account_e2e_encrypted_mode_interoperable_summary</source>
        <extracomment>&quot;This mode allows you to benefit from all the features of Tovik7, while remaining interoperable with any other SIP service.&quot;</extracomment>
        <translation>In diesem Modus nutzen Sie alle Funktionen von Tovik7 und bleiben mit jedem anderen SIP-Dienst kompatibel.</translation>
    </message>
    <message>
        <source>dialog_continue</source>
        <extracomment>&quot;Continue&quot;</extracomment>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsLayout</name>
    <message>
        <source>settings_security_enable_vfs_title</source>
        <extracomment>&quot;Encrypt all files&quot;</extracomment>
        <translation>Alle Dateien verschlüsseln</translation>
    </message>
    <message>
        <source>settings_security_enable_vfs_subtitle</source>
        <extracomment>&quot;Warning: once enabled it can&apos;t be disabled!&quot;</extracomment>
        <translation>Achtung: einmal aktiviert, lässt sich das nicht mehr abschalten!</translation>
    </message>
</context>
<context>
    <name>SelectedChatView</name>
    <message>
        <source>chat_view_group_call_toast_message</source>
        <extracomment>&quot;Start a group call ?&quot;</extracomment>
        <translation>Gruppenanruf starten?</translation>
    </message>
    <message>
        <source>shared_medias_title</source>
        <extracomment>&quot;Shared medias&quot;</extracomment>
        <translation>Geteilte Medien</translation>
    </message>
    <message>
        <source>shared_documents_title</source>
        <extracomment>&quot;Shared documents&quot;</extracomment>
        <translation>Geteilte Dokumente</translation>
    </message>
    <message>
        <source>forward_to_title</source>
        <extracomment>&quot;Forward to…&quot;</extracomment>
        <translation>Weiterleiten an …</translation>
    </message>
    <message>
        <source>conversations_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Unterhaltungen</translation>
    </message>
</context>
<context>
    <name>SelectedFilesArea</name>
    <message>
        <source>reply_to_label</source>
        <extracomment>&quot;Reply to %1&quot; / &quot;Message beeing edited&quot;</extracomment>
        <translation>Antwort an %1</translation>
    </message>
    <message>
        <source>conversation_editing_message_title</source>
        <translation>Nachricht wird bearbeitet</translation>
    </message>
</context>
<context>
    <name>SettingsCore</name>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The selected ringtone is unavailable. Choose another audio file before saving.</source>
        <translation>Der ausgewählte Klingelton ist nicht verfügbar. Wählen Sie vor dem Speichern eine andere Audiodatei.</translation>
    </message>
    <message>
        <source>Could not save settings. Check the storage location and try again.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Prüfen Sie den Speicherort und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SettingsMenuItem</name>
    <message>
        <source>setting_tab_accessible_name</source>
        <extracomment>&quot;%1 settings&quot;</extracomment>
        <translation>%1-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsModel</name>
    <message>
        <source>set_capture_device_error</source>
        <translation>Das Aufnahmegerät kann nicht festgelegt werden. Zu dieser ID gibt es kein Gerät: %1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>settings_title</source>
        <extracomment>&quot;Settings&quot;</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>settings_calls_title</source>
        <extracomment>&quot;Calls&quot;</extracomment>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>settings_call_forward</source>
        <extracomment>&quot;Call forward&quot;</extracomment>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <source>settings_conversations_title</source>
        <extracomment>&quot;Conversations&quot;</extracomment>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>settings_contacts_title</source>
        <extracomment>&quot;Contacts&quot;</extracomment>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>settings_meetings_title</source>
        <extracomment>&quot;Meetings&quot;</extracomment>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>settings_network_title</source>
        <extracomment>&quot;Network&quot;</extracomment>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>settings_advanced_title</source>
        <extracomment>&quot;Advanced parameters&quot;</extracomment>
        <translation>Erweiterte Einstellungen</translation>
    </message>
</context>
<context>
    <name>SoundPlayerCore</name>
    <message>
        <source>No audio output is available. Check your speakers.</source>
        <translation>Keine Audioausgabe verfügbar. Bitte prüfen Sie Ihre Lautsprecher.</translation>
    </message>
</context>
<context>
    <name>SoundPlayerModel</name>
    <message>
        <source>sound_player_open_error</source>
        <translation>Öffnen nicht möglich: `%1`</translation>
    </message>
    <message>
        <source>sound_player_play_error</source>
        <translation>%1 kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>sound_player_pause_error</source>
        <translation>Pausieren nicht möglich</translation>
    </message>
</context>
<context>
    <name>Sticker</name>
    <message>
        <source>call_claimed_name</source>
        <extracomment>&quot;“%1”&quot;: the name a caller gives itself, beside its address</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>conference_participant_joining_text</source>
        <extracomment>&quot;joining…&quot;</extracomment>
        <translation>tritt bei…</translation>
    </message>
    <message>
        <source>conference_participant_paused_text</source>
        <extracomment>&quot;Paused&quot;</extracomment>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>hide_accessible_name</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>show_accessible_name</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>textfield_custom_button_accessible_name</source>
        <translation>Schaltfläche %1 im Feld %2</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>call_error_uninterpretable_sip_address</source>
        <translation>Die Anrufadresse ist keine gültige SIP-Adresse.</translation>
    </message>
    <message>
        <source>group_call_error_no_account</source>
        <translation>Kein Standardkonto gefunden, der Gruppenanruf kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>group_call_error_creation</source>
        <translation>Der Gruppenanruf konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>group_call_error_participants_invite</source>
        <translation>Die Teilnehmer konnten nicht zum Gruppenanruf eingeladen werden</translation>
    </message>
    <message>
        <source>Dummy subject</source>
        <translation>Platzhalter-Betreff</translation>
    </message>
    <message>
        <source>unknown_audio_device_name</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>voice_recording_duration</source>
        <translation>Sprachaufnahme (%1)</translation>
    </message>
    <message>
        <source>conference_invitation</source>
        <translation>Einladung zur Besprechung</translation>
    </message>
    <message>
        <source>conference_invitation_updated</source>
        <translation>Änderung der Besprechung</translation>
    </message>
    <message>
        <source>conference_invitation_cancelled</source>
        <translation>Absage der Besprechung</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_by_us_label</source>
        <translation>&lt;i&gt;Sie haben diese Nachricht gelöscht&lt;/i&gt;</translation>
    </message>
    <message>
        <source>conversation_message_content_deleted_label</source>
        <translation>&lt;i&gt;Diese Nachricht wurde gelöscht&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>Tovik7AssistantSettingsLayout</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>Sonnet</source>
        <translation>Sonnet</translation>
    </message>
    <message>
        <source>My Claude default</source>
        <translation>Mein Claude-Standard</translation>
    </message>
    <message>
        <source>Whichever is connected</source>
        <translation>Das verbundene Programm</translation>
    </message>
    <message>
        <source>Claude</source>
        <translation>Claude</translation>
    </message>
    <message>
        <source>ChatGPT (Codex)</source>
        <translation>ChatGPT (Codex)</translation>
    </message>
    <message>
        <source>Choose codex</source>
        <translation>codex auswählen</translation>
    </message>
    <message>
        <source>Choose claude</source>
        <translation>claude auswählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Use Claude or ChatGPT to answer messages in your assistant chat from this computer, using your existing subscription. When enabled, your AI tool can use the connected business products available to your account.</source>
        <translation>Beantworten Sie Nachrichten in Ihrem Assistenten-Chat von diesem Computer aus mit Claude oder ChatGPT und Ihrem bestehenden Abonnement. Wenn aktiviert, kann Ihr KI-Werkzeug die verbundenen Geschäftsprodukte Ihres Kontos nutzen.</translation>
    </message>
    <message>
        <source>Answer my assistant chat on this computer</source>
        <translation>Meinen Assistenten-Chat auf diesem Computer beantworten</translation>
    </message>
    <message>
        <source>Stop these runs</source>
        <translation>Diese Ausführungen beenden</translation>
    </message>
    <message>
        <source>Stop this run</source>
        <translation>Diese Ausführung beenden</translation>
    </message>
    <message>
        <source>Keep this computer awake while answering is on</source>
        <translation>Diesen Computer wach halten, solange das Beantworten aktiv ist</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source> · answering your chat</source>
        <translation> · beantwortet Ihren Chat</translation>
    </message>
    <message>
        <source>Find again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Install takes you to the install page of %1. Install it, then choose Find again.</source>
        <translation>Installieren führt Sie zur Installationsseite von %1. Installieren Sie es und wählen Sie dann Erneut suchen.</translation>
    </message>
    <message>
        <source>Sign in opens a terminal window and your browser. Sign in with the account that has your %1, then come back here.</source>
        <translation>Anmelden öffnet ein Terminalfenster und Ihren Browser. Melden Sie sich mit dem Konto an, zu dem Ihr %1 gehört, und kehren Sie dann hierher zurück.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Claude model %1</source>
        <translation>Claude-Modell %1</translation>
    </message>
    <message>
        <source> at </source>
        <translation> unter </translation>
    </message>
    <message>
        <source>Choose another file…</source>
        <translation>Andere Datei auswählen…</translation>
    </message>
    <message>
        <source>It is installed: choose the file…</source>
        <translation>Es ist installiert: Datei auswählen…</translation>
    </message>
    <message>
        <source>Find it automatically</source>
        <translation>Automatisch finden</translation>
    </message>
    <message>
        <source>To install from a terminal window with the maker&apos;s own installer:</source>
        <translation>Zum Installieren in einem Terminalfenster mit dem Installationsprogramm des Herstellers:</translation>
    </message>
    <message>
        <source>To sign in from a terminal yourself:</source>
        <translation>Um sich selbst in einem Terminal anzumelden:</translation>
    </message>
    <message>
        <source>Connect the assistant to your workspace once. Use the same account you use in this app.</source>
        <translation>Verbinden Sie den Assistenten einmalig mit Ihrem Arbeitsbereich. Verwenden Sie dasselbe Konto wie in dieser App.</translation>
    </message>
    <message>
        <source>Connect workspace</source>
        <translation>Arbeitsbereich verbinden</translation>
    </message>
    <message>
        <source>Answer with</source>
        <translation>Antworten mit</translation>
    </message>
    <message>
        <source>Answer with %1</source>
        <translation>Antworten mit %1</translation>
    </message>
    <message>
        <source>The assistant uses your connected workspace account. Keep this app open and signed in, and your computer awake, to receive replies. Requests sent while it is unavailable stay saved for when it returns. Your AI provider’s subscription limits apply.</source>
        <translation>Der Assistent verwendet Ihr verbundenes Arbeitsbereichskonto. Lassen Sie diese App geöffnet und angemeldet und Ihren Computer wach, um Antworten zu erhalten. Anfragen, die gesendet werden, während er nicht verfügbar ist, bleiben gespeichert, bis er zurückkehrt. Es gelten die Abonnementgrenzen Ihres KI-Anbieters.</translation>
    </message>
</context>
<context>
    <name>Tovik7AttachmentCard</name>
    <message>
        <source>Preview %1</source>
        <translation>Vorschau von %1</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Vorschau nicht verfügbar</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
</context>
<context>
    <name>Tovik7AttachmentViewer</name>
    <message>
        <source>This media could not be played. Open the file to try your default app.</source>
        <translation>Dieses Medium konnte nicht abgespielt werden. Öffnen Sie die Datei, um es mit Ihrer Standard-App zu versuchen.</translation>
    </message>
    <message>
        <source>The preview could not be loaded. Open the file to view or download it.</source>
        <translation>Die Vorschau konnte nicht geladen werden. Öffnen Sie die Datei, um sie anzusehen oder herunterzuladen.</translation>
    </message>
    <message>
        <source>Voice &amp; audio</source>
        <translation>Sprache &amp; Audio</translation>
    </message>
    <message>
        <source>Open this attachment in your default app.</source>
        <translation>Öffnen Sie diesen Anhang in Ihrer Standard-App.</translation>
    </message>
    <message>
        <source>Attachment preview</source>
        <translation>Anhangsvorschau</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <translation>▶ Abspielen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Tovik7ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationHeader</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>Nachrichten durchsuchen</translation>
    </message>
    <message>
        <source>Conversation options</source>
        <translation>Optionen der Unterhaltung</translation>
    </message>
    <message>
        <source>Find in loaded messages</source>
        <translation>In geladenen Nachrichten suchen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Forward selected messages</source>
        <translation>Ausgewählte Nachrichten weiterleiten</translation>
    </message>
    <message>
        <source>Delete selected messages</source>
        <translation>Ausgewählte Nachrichten löschen</translation>
    </message>
    <message>
        <source>Cancel selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationMenu</name>
    <message>
        <source>Conversation actions</source>
        <translation>Unterhaltungsaktionen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Group details</source>
        <translation>Gruppendetails</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Für mich löschen</translation>
    </message>
</context>
<context>
    <name>Tovik7ConversationRow</name>
    <message>
        <source>Select conversation</source>
        <translation>Unterhaltung auswählen</translation>
    </message>
</context>
<context>
    <name>Tovik7DiscardSavedDialog</name>
    <message>
        <source>Discard saved message</source>
        <translation>Gespeicherte Nachricht verwerfen</translation>
    </message>
    <message>
        <source>The saved message cannot be sent again. Discard it so that this conversation can send new messages?</source>
        <translation>Die gespeicherte Nachricht kann nicht erneut gesendet werden. Verwerfen, damit diese Unterhaltung wieder Nachrichten senden kann?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>Tovik7ForwardDialog</name>
    <message>
        <source>Forward to a conversation</source>
        <translation>An eine Unterhaltung weiterleiten</translation>
    </message>
    <message>
        <source>Choose a destination, then review the draft before sending.</source>
        <translation>Wählen Sie ein Ziel und prüfen Sie den Entwurf vor dem Senden.</translation>
    </message>
    <message>
        <source>Find a conversation or phone number</source>
        <translation>Unterhaltung oder Telefonnummer suchen</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Team-Chat</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Use this phone number</source>
        <translation>Diese Telefonnummer verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tovik7GroupDialog</name>
    <message>
        <source>A group needs at least two teammates. You can start a direct chat from the team list.</source>
        <translation>Eine Gruppe braucht mindestens zwei Teammitglieder. Einen Direktchat können Sie aus der Teamliste starten.</translation>
    </message>
    <message>
        <source>%1 selected · %2 members including you</source>
        <translation>%1 ausgewählt · %2 Mitglieder einschließlich Ihnen</translation>
    </message>
    <message>
        <source>Choose at least two teammates. You’re included automatically.</source>
        <translation>Wählen Sie mindestens zwei Teammitglieder. Sie sind automatisch dabei.</translation>
    </message>
    <message>
        <source>New group conversation</source>
        <translation>Neue Gruppenunterhaltung</translation>
    </message>
    <message>
        <source>Bring your teammates together.</source>
        <translation>Bringen Sie Ihr Team zusammen.</translation>
    </message>
    <message>
        <source>Search teammates</source>
        <translation>Teammitglieder suchen</translation>
    </message>
    <message>
        <source>No teammates match your search.</source>
        <translation>Keine Teammitglieder entsprechen Ihrer Suche.</translation>
    </message>
    <message>
        <source>No teammates are available yet.</source>
        <translation>Noch keine Teammitglieder verfügbar.</translation>
    </message>
    <message>
        <source>Messaging disconnected. Your selection is kept while we reconnect.</source>
        <translation>Messaging getrennt. Ihre Auswahl bleibt erhalten, während wir die Verbindung wiederherstellen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Creating…</source>
        <translation>Wird erstellt…</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation>Gruppe erstellen</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatComposer</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Sending your saved reply…</source>
        <translation>Ihre gespeicherte Antwort wird gesendet …</translation>
    </message>
    <message>
        <source>Delivery unconfirmed</source>
        <translation>Zustellung nicht bestätigt</translation>
    </message>
    <message>
        <source>Retry saved reply</source>
        <translation>Gespeicherte Antwort erneut senden</translation>
    </message>
    <message>
        <source>Reply to this visitor…</source>
        <translation>Diesem Besucher antworten …</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Emoji auswählen</translation>
    </message>
    <message>
        <source>PNG, JPEG, WebP or PDF · up to 5 MB</source>
        <translation>PNG, JPEG, WebP oder PDF · bis 5 MB</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatDetails</name>
    <message>
        <source>Visitor details</source>
        <translation>Besucherdetails</translation>
    </message>
    <message>
        <source>Location is approximate. VPNs and mobile networks can show a different city.</source>
        <translation>Der Standort ist ungefähr. VPNs und Mobilfunknetze können eine andere Stadt anzeigen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatHeader</name>
    <message>
        <source>Unassigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>Outside website hours</source>
        <translation>Außerhalb der Website-Zeiten</translation>
    </message>
    <message>
        <source>Team available</source>
        <translation>Team verfügbar</translation>
    </message>
    <message>
        <source>Team away</source>
        <translation>Team abwesend</translation>
    </message>
    <message>
        <source>Back to Live Chat</source>
        <translation>Zurück zum Live-Chat</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Website-Besucher</translation>
    </message>
    <message>
        <source>Live Chat · %1</source>
        <translation>Live-Chat · %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Unmute notifications</source>
        <translation>Benachrichtigungen einschalten</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Benachrichtigungen stummschalten</translation>
    </message>
    <message>
        <source>Refresh conversation</source>
        <translation>Unterhaltung aktualisieren</translation>
    </message>
    <message>
        <source>Delete conversation for me</source>
        <translation>Unterhaltung für mich löschen</translation>
    </message>
    <message>
        <source>Reopen conversation</source>
        <translation>Unterhaltung wieder öffnen</translation>
    </message>
    <message>
        <source>Resolve conversation</source>
        <translation>Unterhaltung als gelöst markieren</translation>
    </message>
    <message>
        <source>Assigned to</source>
        <translation>Zugewiesen an</translation>
    </message>
    <message>
        <source>Transfer conversation</source>
        <translation>Unterhaltung übertragen</translation>
    </message>
    <message>
        <source>Visitor details</source>
        <translation>Besucherdetails</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatMessage</name>
    <message>
        <source>Private note</source>
        <translation>Private Notiz</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Open image %1</source>
        <translation>Bild %1 öffnen</translation>
    </message>
    <message>
        <source>Loading image…</source>
        <translation>Bild wird geladen …</translation>
    </message>
    <message>
        <source>Open document</source>
        <translation>Dokument öffnen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Besucher</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>Entry page: %1</source>
        <translation>Einstiegsseite: %1</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message>
        <source>Private note · %1</source>
        <translation>Private Notiz · %1</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPage</name>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live-Chat</translation>
    </message>
    <message>
        <source>Live Chat preferences</source>
        <translation>Live-Chat-Einstellungen</translation>
    </message>
    <message>
        <source>Conversations from your websites</source>
        <translation>Unterhaltungen von Ihren Websites</translation>
    </message>
    <message>
        <source>Available on this device</source>
        <translation>Auf diesem Gerät verfügbar</translation>
    </message>
    <message>
        <source>Away on this device</source>
        <translation>Auf diesem Gerät abwesend</translation>
    </message>
    <message>
        <source>Go available</source>
        <translation>Verfügbar werden</translation>
    </message>
    <message>
        <source>Set away</source>
        <translation>Abwesend setzen</translation>
    </message>
    <message>
        <source>Find a visitor or message</source>
        <translation>Besucher oder Nachricht suchen</translation>
    </message>
    <message>
        <source>All websites</source>
        <translation>Alle Websites</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>Alle Unterhaltungen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Mir zugewiesen</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Load older conversations</source>
        <translation>Ältere Unterhaltungen laden</translation>
    </message>
    <message>
        <source>Loading conversations…</source>
        <translation>Unterhaltungen werden geladen …</translation>
    </message>
    <message>
        <source>No conversations match these filters.</source>
        <translation>Keine Unterhaltung entspricht diesen Filtern.</translation>
    </message>
    <message>
        <source>No websites are connected to this account.</source>
        <translation>Mit diesem Konto ist keine Website verbunden.</translation>
    </message>
    <message>
        <source>Live Chat is unavailable. Use Refresh to try again.</source>
        <translation>Der Live-Chat ist nicht verfügbar. Mit „Aktualisieren“ erneut versuchen.</translation>
    </message>
    <message>
        <source>Welcome your website visitors.</source>
        <translation>Begrüßen Sie die Besucher Ihrer Websites.</translation>
    </message>
    <message>
        <source>Choose a conversation to reply, share a file or see visitor details.</source>
        <translation>Wählen Sie eine Unterhaltung, um zu antworten, eine Datei zu teilen oder Besucherdetails zu sehen.</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Ältere Nachrichten laden</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Besucher schreibt …</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Choose an attachment</source>
        <translation>Anhang auswählen</translation>
    </message>
    <message>
        <source>Images and PDF (*.png *.jpg *.jpeg *.webp *.pdf)</source>
        <translation>Bilder und PDF (*.png *.jpg *.jpeg *.webp *.pdf)</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Anhang speichern</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPreferences</name>
    <message>
        <source>Live Chat notifications</source>
        <translation>Live-Chat-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Choose a website to manage your notification preferences.</source>
        <translation>Wählen Sie eine Website, um Ihre Benachrichtigungseinstellungen zu verwalten.</translation>
    </message>
    <message>
        <source>Desktop and mobile notifications</source>
        <translation>Desktop- und Mobil-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>E-Mail-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatPreview</name>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatThreadRow</name>
    <message>
        <source>Website visitor</source>
        <translation>Website-Besucher</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live-Chat</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Unterhaltung auswählen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>Tovik7LiveChatTransfer</name>
    <message>
        <source>Transfer conversation</source>
        <translation>Unterhaltung übertragen</translation>
    </message>
    <message>
        <source>Choose a teammate who has access to this website.</source>
        <translation>Wählen Sie ein Teammitglied mit Zugriff auf diese Website.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>%1 · No longer available</source>
        <translation>%1 · Nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>%1 is no longer available for this website. Choose another teammate.</source>
        <translation>%1 ist für diese Website nicht mehr verfügbar. Wählen Sie ein anderes Teammitglied.</translation>
    </message>
</context>
<context>
    <name>Tovik7LoginPage</name>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung…</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Verify and sign in</source>
        <translation>Bestätigen und anmelden</translation>
    </message>
    <message>
        <source>Send code in %1s</source>
        <translation>Code in %1 s senden</translation>
    </message>
    <message>
        <source>Send login code</source>
        <translation>Anmeldecode senden</translation>
    </message>
    <message>
        <source>Your team.
One connection.</source>
        <translation>Ihr Team.
Eine Verbindung.</translation>
    </message>
    <message>
        <source>Calls, team conversations and business text messages, together on your desktop.</source>
        <translation>Anrufe, Team-Unterhaltungen und geschäftliche SMS – vereint auf Ihrem Desktop.</translation>
    </message>
    <message>
        <source>ORVELLE FOR LINUX</source>
        <translation>ORVELLE FÜR LINUX</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Prüfen Sie Ihre E-Mails</translation>
    </message>
    <message>
        <source>Welcome to Orvelle</source>
        <translation>Willkommen bei Orvelle</translation>
    </message>
    <message>
        <source>Enter the six-digit code sent to %1.</source>
        <translation>Geben Sie den sechsstelligen Code ein, der an %1 gesendet wurde.</translation>
    </message>
    <message>
        <source>Sign in with your business phone account.</source>
        <translation>Melden Sie sich mit Ihrem geschäftlichen Telefonkonto an.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Email code</source>
        <translation>Code per E-Mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Orvelle email address</source>
        <translation>Orvelle-E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Orvelle password</source>
        <translation>Orvelle-Passwort</translation>
    </message>
    <message>
        <source>Login code</source>
        <translation>Anmeldecode</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>Six-digit email login code</source>
        <translation>Sechsstelliger Anmeldecode aus der E-Mail</translation>
    </message>
    <message>
        <source>Change email</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Resend in %1s</source>
        <translation>Erneut senden in %1 s</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Code erneut senden</translation>
    </message>
    <message>
        <source>Keep me signed in on this computer</source>
        <translation>Auf diesem Computer angemeldet bleiben</translation>
    </message>
    <message>
        <source>Use password instead</source>
        <translation>Stattdessen Passwort verwenden</translation>
    </message>
    <message>
        <source>Your phone extension is set up automatically.</source>
        <translation>Ihre Durchwahl wird automatisch eingerichtet.</translation>
    </message>
</context>
<context>
    <name>Tovik7MembersDialog</name>
    <message>
        <source>Group details</source>
        <translation>Gruppendetails</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Save members</source>
        <translation>Mitglieder speichern</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingComposer</name>
    <message>
        <source>Saved message awaiting confirmation</source>
        <translation>Gespeicherte Nachricht wartet auf Bestätigung</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Retry saved message</source>
        <translation>Gespeicherte Nachricht erneut senden</translation>
    </message>
    <message>
        <source>A saved message of this conversation can no longer be sent.</source>
        <translation>Eine gespeicherte Nachricht dieser Unterhaltung kann nicht mehr gesendet werden.</translation>
    </message>
    <message>
        <source>Discard saved message</source>
        <translation>Gespeicherte Nachricht verwerfen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Replying to: </source>
        <translation>Antwort auf: </translation>
    </message>
    <message>
        <source> forwarded attachments</source>
        <translation> weitergeleitete Anhänge</translation>
    </message>
    <message>
        <source>Cancel reply or forwarded attachments</source>
        <translation>Antwort oder weitergeleitete Anhänge verwerfen</translation>
    </message>
    <message>
        <source>Write a text message…</source>
        <translation>SMS schreiben…</translation>
    </message>
    <message>
        <source>Write to your team…</source>
        <translation>An Ihr Team schreiben…</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Emoji auswählen</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Enter to send · Shift+Enter for new line</source>
        <translation>Eingabe zum Senden · Umschalt+Eingabe für neue Zeile</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingDirectory</name>
    <message>
        <source>Text messages</source>
        <translation>Textnachrichten</translation>
    </message>
    <message>
        <source>Team chat</source>
        <translation>Team-Chat</translation>
    </message>
    <message>
        <source>Your business conversations</source>
        <translation>Ihre geschäftlichen Unterhaltungen</translation>
    </message>
    <message>
        <source>Stay connected with your team</source>
        <translation>Bleiben Sie mit Ihrem Team in Verbindung</translation>
    </message>
    <message>
        <source>Search or enter a phone number</source>
        <translation>Suchen oder Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>Find a conversation or teammate</source>
        <translation>Unterhaltung oder Teammitglied finden</translation>
    </message>
    <message>
        <source>+ New text message</source>
        <translation>+ Neue Textnachricht</translation>
    </message>
    <message>
        <source>+ New group conversation</source>
        <translation>+ Neue Gruppenunterhaltung</translation>
    </message>
    <message>
        <source>Connecting to messaging…</source>
        <translation>Verbindung zum Messaging…</translation>
    </message>
    <message>
        <source>TEAM MEMBERS · %1</source>
        <translation>TEAMMITGLIEDER · %1</translation>
    </message>
    <message>
        <source>No text conversations yet.</source>
        <translation>Noch keine Textunterhaltungen.</translation>
    </message>
    <message>
        <source>Choose a teammate to start chatting.</source>
        <translation>Wählen Sie ein Teammitglied, um zu chatten.</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingPage</name>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Select messages with no more than five attachments.</source>
        <translation>Wählen Sie Nachrichten mit höchstens fünf Anhängen aus.</translation>
    </message>
    <message>
        <source>This conversation already has attachments in its draft. Remove some before forwarding.</source>
        <translation>Der Entwurf dieser Unterhaltung enthält bereits Anhänge. Entfernen Sie einige vor dem Weiterleiten.</translation>
    </message>
    <message>
        <source>Loading your saved history…</source>
        <translation>Ihr gespeicherter Verlauf wird geladen…</translation>
    </message>
    <message>
        <source>Send from</source>
        <translation>Senden von</translation>
    </message>
    <message>
        <source>No SMS sending number is assigned to this account.</source>
        <translation>Diesem Konto ist keine SMS-Absendernummer zugewiesen.</translation>
    </message>
    <message>
        <source>Attach files · Up to 5 files, 20 MB each</source>
        <translation>Dateien anhängen · Bis zu 5 Dateien, je 20 MB</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Für mich löschen</translation>
    </message>
    <message>
        <source>Delete conversation for me?</source>
        <translation>Unterhaltung für mich löschen?</translation>
    </message>
    <message>
        <source>This clears the current conversation from your saved history. Other participants keep their messages. New messages can bring the conversation back.</source>
        <translation>Dadurch wird die Unterhaltung aus Ihrem gespeicherten Verlauf entfernt. Andere Teilnehmende behalten ihre Nachrichten. Neue Nachrichten können die Unterhaltung zurückbringen.</translation>
    </message>
    <message>
        <source>Delete for me?</source>
        <translation>Für mich löschen?</translation>
    </message>
    <message>
        <source>These messages will be hidden from your saved history. Other participants keep their copies.</source>
        <translation>Diese Nachrichten werden in Ihrem gespeicherten Verlauf ausgeblendet. Andere Teilnehmende behalten ihre Kopien.</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Anhang speichern</translation>
    </message>
</context>
<context>
    <name>Tovik7MessagingWelcome</name>
    <message>
        <source>Business texting, connected.</source>
        <translation>Geschäftliche SMS, verbunden.</translation>
    </message>
    <message>
        <source>A place for your team.</source>
        <translation>Ein Ort für Ihr Team.</translation>
    </message>
    <message>
        <source>Choose a conversation or start a new text message.</source>
        <translation>Wählen Sie eine Unterhaltung oder beginnen Sie eine neue SMS.</translation>
    </message>
    <message>
        <source>Choose a conversation or connect with a teammate.</source>
        <translation>Wählen Sie eine Unterhaltung oder schreiben Sie einem Teammitglied.</translation>
    </message>
</context>
<context>
    <name>Tovik7NewSmsDialog</name>
    <message>
        <source>New text message</source>
        <translation>Neue Textnachricht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Who would you like to text?</source>
        <translation>Wem möchten Sie schreiben?</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>New text recipient</source>
        <translation>Empfänger der neuen Nachricht</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Unterhaltung öffnen</translation>
    </message>
</context>
<context>
    <name>Tovik7SaveAsDialog</name>
    <message>
        <source>A file named “%1” already exists in this folder. Replacing it overwrites its contents.</source>
        <translation>In diesem Ordner gibt es bereits eine Datei namens „%1“. Wird sie ersetzt, wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace the existing file?</source>
        <translation>Vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Tovik7Service</name>
    <message>
        <source>tovik7_line_is_own_account</source>
        <translation>Ihre Telefonleitung %1 ist ein Konto, das Sie selbst hinzugefügt haben: Orvelle hat es unverändert gelassen und die Tovik7-Leitung nicht eingerichtet. Entfernen Sie dieses Konto in den Einstellungen, um die Leitung zu nutzen.</translation>
    </message>
    <message>
        <source>tovik7_line_outside_domain</source>
        <translation>Tovik7 hat %1 als Ihre Telefonleitung genannt, die keine Tovik7-Adresse ist: Die Leitung wurde nicht eingerichtet.</translation>
    </message>
    <message>
        <source>tovik7_line_takes_own_credential</source>
        <translation>Tovik7 hat Ihrer Telefonleitung %1 die Anmeldung von %2 gegeben, einem Konto, das Sie selbst hinzugefügt haben: Orvelle hat dieses Konto unverändert gelassen und die Tovik7-Leitung nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>Tovik7SmsSenderBox</name>
    <message>
        <source>Choose a sending number</source>
        <translation>Absendernummer wählen</translation>
    </message>
    <message>
        <source>SMS sending number</source>
        <translation>SMS-Absendernummer</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialAttachment</name>
    <message>
        <source>Open photo</source>
        <translation>Foto öffnen</translation>
    </message>
    <message>
        <source>Photo unavailable
Tap to retry</source>
        <translation>Foto nicht verfügbar
Tippen, um es erneut zu versuchen</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation>Vorschau von %1</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>Anhang</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialComposer</name>
    <message>
        <source>Delivery is unconfirmed. Check before sending again.</source>
        <translation>Die Zustellung ist nicht bestätigt. Prüfen Sie sie, bevor Sie erneut senden.</translation>
    </message>
    <message>
        <source>Check delivery</source>
        <translation>Zustellung prüfen</translation>
    </message>
    <message>
        <source>Replying to %1</source>
        <translation>Antwort auf %1</translation>
    </message>
    <message>
        <source>Cancel reply</source>
        <translation>Antwort abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Write a message…</source>
        <translation>Nachricht schreiben…</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Choose emoji</source>
        <translation>Emoji auswählen</translation>
    </message>
    <message>
        <source>JPG / PNG · 3 MB</source>
        <translation>JPG / PNG · 3 MB</translation>
    </message>
    <message>
        <source>JPG / PNG / MP4 · 25 MB</source>
        <translation>JPG / PNG / MP4 · 25 MB</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Für mich löschen</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialConversation</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Connected account</source>
        <translation>Verbundenes Konto</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Unterhaltungsaktionen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Für mich löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Every conversation, connected.</source>
        <translation>Alle Unterhaltungen, verbunden.</translation>
    </message>
    <message>
        <source>No %1 account connected.</source>
        <translation>Kein %1-Konto verbunden.</translation>
    </message>
    <message>
        <source>Choose a conversation from your social inbox.</source>
        <translation>Wählen Sie eine Unterhaltung aus Ihrem Social-Posteingang.</translation>
    </message>
    <message>
        <source>Connect a %1 account in Tovik7’s web inbox to see conversations here.</source>
        <translation>Verbinden Sie ein %1-Konto im Web-Posteingang von Tovik7, um hier Unterhaltungen zu sehen.</translation>
    </message>
    <message>
        <source>Load older messages</source>
        <translation>Ältere Nachrichten laden</translation>
    </message>
    <message>
        <source>No saved messages</source>
        <translation>Keine gespeicherten Nachrichten</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Save image as…</source>
        <translation>Bild speichern unter…</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Nachrichten auswählen</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Nachrichtenaktionen</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialForwardDialog</name>
    <message>
        <source>Forward to a conversation</source>
        <translation>An eine Unterhaltung weiterleiten</translation>
    </message>
    <message>
        <source>Choose a destination. You can review the draft before sending.</source>
        <translation>Wählen Sie ein Ziel. Sie können den Entwurf vor dem Senden prüfen.</translation>
    </message>
    <message>
        <source>Find a destination</source>
        <translation>Ziel suchen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Load more destinations</source>
        <translation>Weitere Ziele laden</translation>
    </message>
    <message>
        <source>No available conversations match.</source>
        <translation>Keine verfügbare Unterhaltung passt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Prepare draft</source>
        <translation>Entwurf vorbereiten</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialMediaPreview</name>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>▶ Play</source>
        <translation>▶ Abspielen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialMessage</name>
    <message>
        <source>Select message</source>
        <translation>Nachricht auswählen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Content unavailable</source>
        <translation>Inhalt nicht verfügbar</translation>
    </message>
    <message>
        <source>React to message</source>
        <translation>Auf Nachricht reagieren</translation>
    </message>
    <message>
        <source>Message options</source>
        <translation>Nachrichtenoptionen</translation>
    </message>
    <message>
        <source>Your reaction</source>
        <translation>Ihre Reaktion</translation>
    </message>
    <message>
        <source>Participant reaction</source>
        <translation>Reaktion des Teilnehmers</translation>
    </message>
    <message>
        <source>Check saved reaction</source>
        <translation>Gespeicherte Reaktion prüfen</translation>
    </message>
</context>
<context>
    <name>Tovik7SocialPage</name>
    <message>
        <source>Social</source>
        <translation>Social Media</translation>
    </message>
    <message>
        <source>Your connected conversations</source>
        <translation>Ihre verbundenen Unterhaltungen</translation>
    </message>
    <message>
        <source>Find a conversation</source>
        <translation>Unterhaltung suchen</translation>
    </message>
    <message>
        <source>Social platform</source>
        <translation>Soziale Plattform</translation>
    </message>
    <message>
        <source>All platforms</source>
        <translation>Alle Plattformen</translation>
    </message>
    <message>
        <source>Connected account</source>
        <translation>Verbundenes Konto</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Alle Konten</translation>
    </message>
    <message>
        <source>Select conversation</source>
        <translation>Unterhaltung auswählen</translation>
    </message>
    <message>
        <source>Load more conversations</source>
        <translation>Weitere Unterhaltungen laden</translation>
    </message>
    <message>
        <source>No %1 account connected.</source>
        <translation>Kein %1-Konto verbunden.</translation>
    </message>
    <message>
        <source>No conversations match these filters.</source>
        <translation>Keine Unterhaltung entspricht diesen Filtern.</translation>
    </message>
    <message>
        <source>Connect a social account in Tovik7’s web inbox to see conversations here.</source>
        <translation>Verbinden Sie ein Social-Media-Konto im Web-Posteingang von Tovik7, um Ihre Unterhaltungen hier zu sehen.</translation>
    </message>
    <message>
        <source>Choose a photo or video</source>
        <translation>Foto oder Video auswählen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png)</source>
        <translation>Fotos (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Photos and video (*.jpg *.jpeg *.png *.mp4)</source>
        <translation>Fotos und Videos (*.jpg *.jpeg *.png *.mp4)</translation>
    </message>
    <message>
        <source>Save attachment as</source>
        <translation>Anhang speichern unter</translation>
    </message>
    <message>
        <source>Delete for you?</source>
        <translation>Für Sie löschen?</translation>
    </message>
    <message>
        <source>These messages will be hidden from your Tovik7 inbox. They will remain visible to the other participant.</source>
        <translation>Diese Nachrichten werden in Ihrem Tovik7-Posteingang ausgeblendet. Für die andere Person bleiben sie sichtbar.</translation>
    </message>
    <message>
        <source>Delete this conversation for you?</source>
        <translation>Diese Unterhaltung für Sie löschen?</translation>
    </message>
    <message>
        <source>This clears your current conversation history. New messages can bring the conversation back. Nothing is unsent.</source>
        <translation>Dadurch wird der aktuelle Verlauf der Unterhaltung geleert. Neue Nachrichten können die Unterhaltung zurückbringen. Nichts wird zurückgezogen.</translation>
    </message>
</context>
<context>
    <name>UnreadNotification</name>
    <message>
        <source>unread</source>
        <extracomment>&quot;Unread&quot;</extracomment>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>unread_notification_accessible_name</source>
        <extracomment>&quot;%1 notification badge : %2 unread&quot;</extracomment>
        <translation>%1-Benachrichtigungsabzeichen: %2 ungelesen</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>call_zrtp_token_verification_possible_characters</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789</translation>
    </message>
    <message>
        <source>today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>duration_tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message numerus="yes">
        <source>duration_number_of_days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_days</source>
        <translation>
            <numerusform>ein Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_weeks</source>
        <translation>
            <numerusform>eine Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_month</source>
        <translation>
            <numerusform>ein Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>number_of_years</source>
        <translation>
            <numerusform>ein Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nSeconds</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nMinute</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nHour</source>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nDay</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nWeek</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>information_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>information_popup_chatroom_creation_error_message</source>
        <translation>Die Unterhaltung mit %1 konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>info_popup_error_title</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>info_popup_forward_message_error</source>
        <translation>Nachricht konnte nicht weitergeleitet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_reply_message_error</source>
        <translation>Antwort konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_edited_message_error</source>
        <translation>Bearbeitete Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_error_message</source>
        <translation>Sprachnachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>chat_error</source>
        <translation>Fehler in der Unterhaltung</translation>
    </message>
    <message>
        <source>chat_message_forward_error</source>
        <translation>Eine ungültige Nachricht kann nicht weitergeleitet werden</translation>
    </message>
    <message>
        <source>chat_message_reply_error</source>
        <translation>Auf eine ungültige Nachricht kann nicht geantwortet werden</translation>
    </message>
    <message>
        <source>chat_message_edit_error</source>
        <translation>Eine ungültige Nachricht kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>recorder_error</source>
        <translation>Fehler beim Aufnahmegerät</translation>
    </message>
    <message>
        <source>info_popup_send_forward_message_error_message</source>
        <translation>Weitergeleitete Nachricht konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>info_popup_send_reply_message_error_message</source>
        <translation>Antwort konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>info_popup_send_edited_message_error_message</source>
        <translation>Bearbeitete Nachricht konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>info_popup_send_voice_message_sending_error_message</source>
        <translation>Nachricht aus der Aufnahme konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>information_popup_disconnected_account_message</source>
        <translation>Ihr Konto ist nicht verbunden</translation>
    </message>
    <message>
        <source>information_popup_call_pending_title</source>
        <translation>Warten auf Registrierung</translation>
    </message>
    <message>
        <source>information_popup_call_pending_message</source>
        <translation>Der Anruf an %1 beginnt, sobald Ihr Konto registriert ist.</translation>
    </message>
    <message>
        <source>information_popup_call_not_created_message</source>
        <translation>Der Anruf konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>information_popup_group_call_not_created_message</source>
        <translation>Der Gruppenanruf konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>contact_presence_status_available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>contact_presence_status_busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>contact_presence_status_do_not_disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>contact_presence_status_offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>contact_presence_status_away</source>
        <translation>Inaktiv / Abwesend</translation>
    </message>
</context>
<context>
    <name>Voicemail</name>
    <message>
        <source>voicemail_accessible_name</source>
        <extracomment>&quot;Voicemail&quot;</extracomment>
        <translation>Mailbox</translation>
    </message>
</context>
<context>
    <name>WaitingRoom</name>
    <message>
        <source>meeting_waiting_room_title</source>
        <extracomment>&quot;Join :&quot;</extracomment>
        <translation>Beitreten:</translation>
    </message>
    <message>
        <source>meeting_waiting_room_join</source>
        <extracomment>&quot;Join&quot;</extracomment>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>&quot;Cancel&quot;</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_title</source>
        <extracomment>&quot;Connection to meeting&quot;</extracomment>
        <translation>Verbindung zur Besprechung</translation>
    </message>
    <message>
        <source>meeting_waiting_room_joining_subtitle</source>
        <extracomment>&quot;You will be joining the meeting in a few moments...&quot;</extracomment>
        <translation>Sie treten der Besprechung in wenigen Augenblicken bei...</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>welcome_page_title</source>
        <extracomment>&quot;Welcome&quot;</extracomment>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>welcome_page_subtitle</source>
        <extracomment>&quot;on %1&quot;</extracomment>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>welcome_carousel_skip</source>
        <extracomment>&quot;Skip&quot;</extracomment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>welcome_page_1_message</source>
        <extracomment>&quot;A &lt;b&gt;secured&lt;/b&gt;,&lt;br&gt; &lt;b&gt;unified&lt;/b&gt; and &lt;b&gt;business-ready&lt;/b&gt; communication application.&quot;</extracomment>
        <translation>Eine &lt;b&gt;sichere&lt;/b&gt;,&lt;br&gt; &lt;b&gt;einheitliche&lt;/b&gt; und &lt;b&gt;geschäftstaugliche&lt;/b&gt; Kommunikations-App.</translation>
    </message>
    <message>
        <source>welcome_page_2_title</source>
        <extracomment>&quot;Secured&quot;</extracomment>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>welcome_page_2_message</source>
        <extracomment>&quot;Your communications are secure thanks to &lt;br&gt;&lt;b&gt;End-to-end encryption&lt;/b&gt;.&quot;</extracomment>
        <translation>Ihre Kommunikation ist durch &lt;br&gt;&lt;b&gt;Ende-zu-Ende-Verschlüsselung&lt;/b&gt; geschützt.</translation>
    </message>
    <message>
        <source>welcome_page_3_title</source>
        <extracomment>&quot;All in one&quot;</extracomment>
        <translation>Alles in einem</translation>
    </message>
    <message>
        <source>welcome_page_3_message</source>
        <extracomment>&quot;Calls, messages and meetings &lt;br&gt;in &lt;b&gt;one window&lt;/b&gt;&quot;</extracomment>
        <translation>Anrufe, Nachrichten und Besprechungen &lt;br&gt;in &lt;b&gt;einem Fenster&lt;/b&gt;</translation>
    </message>
    <message>
        <source>start</source>
        <extracomment>&quot;Start&quot; / &quot;Next&quot;</extracomment>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ZrtpAuthenticationDialog</name>
    <message>
        <source>call_dialog_zrtp_validate_trust_title</source>
        <extracomment>&quot;Security check&quot;</extracomment>
        <translation>Sicherheitsprüfung</translation>
    </message>
    <message>
        <source>call_zrtp_sas_validation_skip</source>
        <extracomment>&quot;Skip&quot;</extracomment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_warning_message</source>
        <extracomment>&quot;To ensure encryption, we need to re-authenticate your contact&apos;s device. Exchange your codes:&quot;</extracomment>
        <translation>Um die Verschlüsselung sicherzustellen, müssen wir das Gerät Ihres Gesprächspartners erneut authentifizieren. Tauschen Sie Ihre Codes aus:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_message</source>
        <extracomment>&quot;To ensure encryption, we need to authenticate your contact&apos;s device. Please exchange your codes:&quot;</extracomment>
        <translation>Um die Verschlüsselung sicherzustellen, müssen wir das Gerät Ihres Gesprächspartners authentifizieren. Bitte tauschen Sie Ihre Codes aus:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_local_code_label</source>
        <extracomment>&quot;Your code :&quot;</extracomment>
        <translation>Ihr Code:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_remote_code_label</source>
        <extracomment>&quot;Corresponding code :&quot;</extracomment>
        <translation>Passender Code:</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match_text</source>
        <extracomment>&quot;The provided code does not match.&quot;</extracomment>
        <translation>Der angegebene Code stimmt nicht überein.</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_security_alert_message</source>
        <extracomment>&quot;The confidentiality of your call may be compromised!&quot;</extracomment>
        <translation>Die Vertraulichkeit Ihres Anrufs ist möglicherweise gefährdet!</translation>
    </message>
    <message>
        <source>call_dialog_zrtp_validate_trust_letters_do_not_match</source>
        <extracomment>&quot;No match&quot;</extracomment>
        <translation>Keine Übereinstimmung</translation>
    </message>
    <message>
        <source>call_action_hang_up</source>
        <extracomment>&quot;Hang up&quot;</extracomment>
        <translation>Auflegen</translation>
    </message>
</context>
<context>
    <name>ZrtpValidationToast</name>
    <message>
        <source>call_can_be_trusted_toast</source>
        <extracomment>&quot;Device trusted&quot;</extracomment>
        <translation>Gerät vertrauenswürdig</translation>
    </message>
</context>
<context>
    <name>country</name>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
    </message>
    <message>
        <source>AmericanSamoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>AntiguaAndBarbuda</source>
        <translation>Antigua und Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivien</translation>
    </message>
    <message>
        <source>BosniaAndHerzegowina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>BurkinaFaso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodscha</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>CapeVerde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>CaymanIslands</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>CentralAfricanRepublic</source>
        <translation>Zentralafrikanische Republik</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>PeoplesRepublicOfCongo</source>
        <translation>Republik Kongo</translation>
    </message>
    <message>
        <source>DemocraticRepublicOfCongo</source>
        <translation>Demokratische Republik Kongo</translation>
    </message>
    <message>
        <source>CookIslands</source>
        <translation>Cookinseln</translation>
    </message>
    <message>
        <source>CostaRica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>CzechRepublic</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>DominicanRepublic</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>ElSalvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>EquatorialGuinea</source>
        <translation>Äquatorialguinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>FalklandIslands</source>
        <translation>Falklandinseln</translation>
    </message>
    <message>
        <source>FaroeIslands</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>FrenchGuiana</source>
        <translation>Französisch-Guayana</translation>
    </message>
    <message>
        <source>FrenchPolynesia</source>
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>GuineaBissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>HongKong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>IvoryCoast</source>
        <translation>Elfenbeinküste</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Nordmazedonien</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediven</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>MarshallIslands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>NauruCountry</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>NewCaledonia</source>
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>NewZealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>NorfolkIsland</source>
        <translation>Norfolkinsel</translation>
    </message>
    <message>
        <source>NorthernMarianaIslands</source>
        <translation>Nördliche Marianen</translation>
    </message>
    <message>
        <source>DemocraticRepublicOfKorea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>PalestinianTerritories</source>
        <translation>Palästinensische Gebiete</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>PapuaNewGuinea</source>
        <translation>Papua-Neuguinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>PuertoRico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>RussianFederation</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>SaintHelena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>SaintKittsAndNevis</source>
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>SaintLucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>SaintPierreAndMiquelon</source>
        <translation>Saint-Pierre und Miquelon</translation>
    </message>
    <message>
        <source>SaintVincentAndTheGrenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>SanMarino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>SaoTomeAndPrincipe</source>
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>SaudiArabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>SierraLeone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>SolomonIslands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>SouthAfrica</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>RepublicOfKorea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>SriLanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>TrinidadAndTobago</source>
        <translation>Trinidad und Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>TurksAndCaicosIslands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>UnitedArabEmirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>UnitedKingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>UnitedStates</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>WallisAndFutunaIslands</source>
        <translation>Wallis und Futuna</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
    </message>
</context>
<context>
    <name>utils</name>
    <message>
        <source>information_popup_error_title</source>
        <extracomment>&quot;Error&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>codec_install</source>
        <extracomment>&quot;Install a codec&quot;</extracomment>
        <translation>Codec installieren</translation>
    </message>
    <message>
        <source>download_codec</source>
        <extracomment>&quot;Do you want to download and install the %1 codec?&quot;</extracomment>
        <translation>Möchten Sie den Codec %1 herunterladen und installieren?</translation>
    </message>
    <message>
        <source>information_popup_codec_download_error_text</source>
        <translation>Der Codec konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>information_popup_codec_save_error_text</source>
        <translation>Der Codec konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>information_popup_codec_install_error_text</source>
        <extracomment>&quot;The codec could not be installed.&quot;</extracomment>
        <translation>Der Codec konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>information_popup_success_title</source>
        <extracomment>&quot;Success&quot;</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>information_popup_codec_installed_text</source>
        <extracomment>&quot;The codec has been installed.&quot;</extracomment>
        <translation>Der Codec wurde installiert.</translation>
    </message>
    <message>
        <source>codec_downloading</source>
        <extracomment>&quot;Downloading the codec…&quot;</extracomment>
        <translation>Codec wird heruntergeladen…</translation>
    </message>
</context>
</TS>
