<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>command_line_arg_order</source>
        <translation>Ein Befehl für %1, in Anführungszeichen, wenn er Argumente hat: „show“, „call sip-address=&lt;Adresse&gt;“, „bye“, „accept“, „decline“ oder ein sip:- oder tel:-Link. Läuft %1 bereits, geht der Befehl an diese Instanz.</translation>
    </message>
    <message>
        <source>command_line_option_config_to_fetch</source>
        <translation>Die abzurufende Konfigurationsdatei angeben. Sie wird mit der aktuellen Konfiguration zusammengeführt.</translation>
    </message>
    <message>
        <source>command_line_option_minimized</source>
        <translation>Mit ausgeblendetem Fenster starten: Das Symbol im Infobereich holt es zurück.</translation>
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
</context>
<context>
    <name>UnreadNotification</name>
    <message>
        <source>unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>unread_notification_accessible_name</source>
        <translation>%1-Benachrichtigungsabzeichen: %2 ungelesen</translation>
    </message>
</context>
<context>
    <name>SettingsMenuItem</name>
    <message>
        <source>setting_tab_accessible_name</source>
        <translation>%1-Einstellungen</translation>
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
        <translation>%1-Popup schließen</translation>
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
    <name>ComboBox</name>
    <message>
        <source>combobox_with_value_accessible_name</source>
        <translation>%1 aktueller Wert %2</translation>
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
    <name>Dialog</name>
    <message>
        <source>dialog_confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoadingPopup</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AbstractWindow</name>
    <message>
        <source>fps_counter</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>contact_dialog_pick_phone_number_or_sip_address_title</source>
        <translation>Wählen Sie eine Nummer oder SIP-Adresse</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>account_settings_dialog_invalid_password_title</source>
        <translation>Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>account_settings_dialog_invalid_password_message</source>
        <translation>Die Anmeldung für das Konto %1 ist fehlgeschlagen. Sie können Ihr Passwort erneut eingeben oder Ihre Kontoeinstellungen prüfen.</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>mandatory_field_accessible_name</source>
        <translation>%1 erforderlich</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>assistant_account_login</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>assistant_account_login_missing_password</source>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
</context>
<context>
    <name>NumericPadPopup</name>
    <message>
        <source>numeric_pad_accessible_name</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>close_numeric_pad_accessible_name</source>
        <translation>Ziffernblock schließen</translation>
    </message>
</context>
<context>
    <name>CreationFormLayout</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Kontakt suchen</translation>
    </message>
</context>
<context>
    <name>AddParticipantsForm</name>
    <message>
        <source>search_bar_look_for_contact_text</source>
        <translation>Kontakt suchen</translation>
    </message>
</context>
<context>
    <name>GroupCreationFormLayout</name>
    <message>
        <source>group_start_dialog_subject_hint</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>return_accessible_name</source>
        <translation>Zurück</translation>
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
    <name>MagicSearchList</name>
    <message>
        <source>device_id</source>
        <translation>Telefon</translation>
    </message>
</context>
</TS>
