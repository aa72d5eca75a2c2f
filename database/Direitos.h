#pragma once
// The session user's rights in the running program (the program the session last set
// with ZELTA.PKG_ZELTA.SET_PROGRAMA), as the list windows and the record editors read them
// when they are shown or entered.
//
//     const Direitos d = LeDireitos();
//     if (d.NO_Update) ...   // show the record read-only
struct Direitos {
    bool NO_Insert = false;  // may not create records
    bool NO_Update = false;  // may not alter records
    bool NO_Delete = false;  // may not delete records
};

// One short query on "Data_Base". A flag is set only when the database answers exactly 1;
// no answer (null) allows the action. Database errors go on to the caller.
Direitos LeDireitos();
