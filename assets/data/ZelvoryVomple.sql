-- The device's settings. The game reads and updates this one row, and never inserts another.
CREATE TABLE LocalUserData (
  Id          INTEGER PRIMARY KEY,
  UserId      TEXT,     -- empty when nobody is signed in
  Usertype    TEXT,     -- GUEST, FACEBOOK or APPLE
  SoundStatus INTEGER,  -- 1 on, 0 off
  MusicStatus INTEGER
);

INSERT INTO LocalUserData VALUES (1, '', 'GUEST', 1, 1);
