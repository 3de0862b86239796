package org.tazmel.probe;

// An activity class without the static method that hands out the activity.
public class NoEntryActivity {
    public void openWeb() {}
}
